// The simulator under Node sees the shell's environment (BRIDE_ASSETS among it), as the native one does.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () { Object.assign(ENV, process.env); });
