// What the page tests share: failing without stopping, the page's own server on a free port, and
// the system's headless Chromium.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const path = require("path");
const puppeteer = require("puppeteer-core");

// Marks the test failed and goes on, so that one run reports every fault it finds.
const fail = (message) => {
  console.log("FAIL: " + message);
  process.exitCode = 1;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Design units (origin bottom left) to the page's CSS pixels, through the canvas's place on the page.
const designToPage = (rect, x, y) => [rect.left + (x / 768) * rect.width, rect.top + ((1024 - y) / 1024) * rect.height];

// The browser from CHROMIUM or the PATH; without one the test skips itself (status 77), saying so.
function chromiumOrSkip(test) {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"]) if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  console.log(`${test} skipped: no chromium on PATH (make web installs it)`);
  process.exit(77);
}

// scripts/web-serve.js on a free port, serving WEB_BUILD and the simulator scripts of `scripts`.
// With `countBytes` the answer's `served` adds up the body bytes it sends and lists its answers.
function startServer(webBuild, scripts, { countBytes = false } = {}) {
  const server = spawn("node", [path.join(__dirname, "../../scripts/web-serve.js"), webBuild, "0", scripts],
                       countBytes ? { env: { ...process.env, BRIDE_SERVE_LOG: "1" } } : {});
  const served = { bytes: 0, answers: [] };
  let pending = "";
  return new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      pending += String(d);
      const lines = pending.split("\n");
      pending = lines.pop();
      for (const line of lines) {
        const m = /^served (\d+) (\d+) (.*)$/.exec(line);
        if (m) {
          served.bytes += Number(m[2]);
          served.answers.push({ status: Number(m[1]), bytes: Number(m[2]), url: m[3] });
        }
        const p = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(line);
        if (p) resolve({ server, port: Number(p[1]), served });
      }
    });
    server.on("exit", () => reject(new Error("the server did not start")));
  });
}

// Headless Chromium with its profile in `work`, `flags` added to the usual ones.
function launchBrowser(browserPath, work, flags = []) {
  const args = ["--headless", "--disable-gpu", ...flags, "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
  // Chromium refuses to start as root with its sandbox on; users are never root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: browserPath, headless: true, args, userDataDir: path.join(work, "profile") });
}

module.exports = { fail, sleep, designToPage, chromiumOrSkip, startServer, launchBrowser };
