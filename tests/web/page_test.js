#!/usr/bin/env node
// The web page in headless Chromium on a phone-sized touch screen: a simulator script replayed through
// the page must write the native simulator's event log, its canvas must show the native screenshots
// pixel for pixel, a real touch on the letterboxed canvas must land on the button under it, and the
// page must log no error. Prints the frame times per screen, the time to the first frame and the
// download size.
// Usage: page_test.js WEB_BUILD NATIVE_SIM SCRIPT... (puppeteer-core is found through NODE_PATH; the
// last script must end in the spa with the settings panel open, where the real touch lands)
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { fail, designToPage, chromiumOrSkip, startServer, launchBrowser } = require("./page_support");

const [webBuild, nativeSim, ...scriptFiles] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "bride-page-"));
// The settings panel's stage-select button, which opens the exit pop-up.
const kStageSelect = [152, 977];

function pixelsDiffer(a, b) {
  // ImageMagick's count of differing pixels (it prints it on stderr; exit status 1 means "differ").
  try {
    execFileSync("compare", ["-metric", "AE", a, b, "null:"], { stdio: ["ignore", "ignore", "pipe"] });
    return 0;
  } catch (e) {
    const n = parseFloat(String(e.stderr));
    return Number.isFinite(n) ? n : Infinity;
  }
}

async function main() {
  const browserPath = chromiumOrSkip("web page test");
  const { server, port } = await startServer(webBuild, path.dirname(scriptFiles[0]));
  const browser = await launchBrowser(browserPath, work, ["--disable-quic"]);
  const errors = [];
  // Replays one script in a new page (as fast as the page runs) and checks it against the native
  // simulator; returns the page, its event log so far and its frame times. `withoutSimd`: the browser
  // is one whose WebAssembly has no SIMD128 (it validates no module that uses it), and the page must
  // run the build without it.
  const replay = async (scriptFile, withoutSimd = false) => {
    const name = path.basename(scriptFile, ".txt") + (withoutSimd ? "-without-simd128" : "");
    const dir = path.join(work, name);
    fs.mkdirSync(path.join(dir, "native"), { recursive: true });
    fs.mkdirSync(path.join(dir, "web"));
    execFileSync(nativeSim, ["--hide-outbound-buttons", "--script", scriptFile, "--log", path.join(dir, "native.log"), "--shots", path.join(dir, "native")]);
    const nativeLog = fs.readFileSync(path.join(dir, "native.log"), "utf8").trimEnd().split("\n");

    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const programs = [];
    page.on("request", (r) => { if (/\.wasm(\?|$)/.test(r.url())) programs.push(new URL(r.url()).pathname); });
    if (withoutSimd) {
      await page.evaluateOnNewDocument(() => {
        const validate = WebAssembly.validate;
        // 0xfd opens every SIMD128 instruction; the probe's module is the page's only small one.
        WebAssembly.validate = (bytes) => (bytes.length < 64 && bytes.includes(0xfd) ? false : validate(bytes));
      });
    }
    const log = [], shots = [];
    let firstFrameMs = null, stats = null, resolveDone;
    const done = new Promise((r) => (resolveDone = r));
    page.on("pageerror", (e) => errors.push(`${name}: page error: ${e.message}`));
    page.on("console", async (msg) => {
      const text = msg.text();
      if (msg.type() === "error") errors.push(`${name}: console error: ${text}`);
      if (text.startsWith("bride| ")) log.push(text.slice(7));
      else if (text.startsWith("bride-first-frame ")) firstFrameMs = Number(text.split(" ")[1]);
      else if (text.startsWith("bride-shot ")) {
        const shot = text.slice(11);
        const data = await page.evaluate(() => document.getElementById("game").toDataURL("image/png"));
        fs.writeFileSync(path.join(dir, "web", shot), Buffer.from(data.split(",")[1], "base64"));
        shots.push(shot);
        await page.evaluate(() => window.brideContinue());
      } else if (text.startsWith("bride-script-done ")) {
        stats = JSON.parse(text.slice(18));
        resolveDone();
      }
    });
    const started = Date.now();
    await page.goto(`http://127.0.0.1:${port}/?script=/scripts/${path.basename(scriptFile)}&fast=1`);
    let timer;
    const timeout = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${name}: the replay did not finish in 120 s (${log.length} log lines)`)), 120000);
    });
    await Promise.race([done, timeout]).finally(() => clearTimeout(timer));
    const seconds = (Date.now() - started) / 1000;

    // The event log, line for line.
    const replayed = log.slice(0, nativeLog.length);
    if (JSON.stringify(replayed) !== JSON.stringify(nativeLog)) {
      const i = nativeLog.findIndex((line, k) => line !== replayed[k]);
      fail(`${name}: the page's event log differs from line ${i + 1}: native "${nativeLog[i]}", page "${replayed[i]}"`);
    }
    // The canvas at every screenshot.
    const nativeShots = fs.readdirSync(path.join(dir, "native")).sort();
    if (JSON.stringify(shots.slice().sort()) !== JSON.stringify(nativeShots)) fail(`${name}: screenshots ${shots} != ${nativeShots}`);
    for (const shot of nativeShots) {
      const n = pixelsDiffer(path.join(dir, "native", shot), path.join(dir, "web", shot));
      if (n !== 0) fail(`${name}: ${shot}: ${n} pixels differ from the native screenshot`);
    }
    const expected = withoutSimd ? "/bride-nosimd.wasm" : "/bride.wasm";
    if (JSON.stringify(programs) !== JSON.stringify([expected])) fail(`${name}: the page loaded ${programs}, not ${expected}`);
    console.log(`${name}: ${nativeLog.length} log lines and ${nativeShots.length} screenshots equal; replay took ${seconds.toFixed(1)} s`);
    console.log(`  first frame ${firstFrameMs} ms after navigation; frames ${stats.width}x${stats.height}`);
    for (const [screen, t] of Object.entries(stats.screens))
      console.log(`  ${screen}: ${t.frames} frames drawn, update ${t.updateMs.toFixed(2)} ms + draw ${t.drawMs.toFixed(2)} ms a frame, worst ${t.worstMs} ms`);
    return { page, log };
  };
  try {
    let last = await replay(scriptFiles[0], /*withoutSimd=*/true);
    for (const scriptFile of scriptFiles) {
      if (last) await last.page.close();
      last = await replay(scriptFile);
    }
    const { page, log } = last;

    // The music was read from the page's files, decoded by Web Audio and plays through its gain.
    const music = await page.evaluate(() => {
      const a = Module.brideAudio;
      return a && { state: a.ctx.state, decoded: !!(a.track && a.track.buffer), playing: !!(a.track && a.track.source),
                    gain: a.musicGain.gain.value };
    });
    if (!music || !music.decoded || !music.playing || Math.abs(music.gain - 0.2) > 1e-6)
      fail(`the background music does not play: ${JSON.stringify(music)}`);

    // Letterboxed: the 3:4 canvas fills the phone's width, centred, with the page's bars above and below.
    const rect = await page.evaluate(() => {
      const r = document.getElementById("game").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    if (Math.abs(rect.width - 390) > 1 || Math.abs(rect.height - 520) > 1 || Math.abs(rect.top - 162) > 1)
      fail(`the canvas is not letterboxed on a 390 x 844 screen: ${JSON.stringify(rect)}`);
    await page.screenshot({ path: path.join(work, "phone.png") });

    // A real touch on the open settings panel's stage-select button opens the exit pop-up.
    const before = log.length;
    const [x, y] = designToPage(rect, ...kStageSelect);
    await page.touchscreen.tap(x, y);
    const opened = () => log.slice(before).some((line) => / analytics screen ExitScreen$/.test(line));
    for (let waited = 0; !opened() && waited < 5000; waited += 50) await new Promise((r) => setTimeout(r, 50));
    const landed = opened();
    if (!landed) fail(`a touch at design point ${kStageSelect} did not open the exit pop-up: ${log.slice(before).join(" | ")}`);

    // A game without a script: the canvas's backing store follows the frame, capped at the design
    // size's pixels, and the saved choices reach the browser's IndexedDB on the launch's flush.
    const live = await browser.newPage();
    await live.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    live.on("pageerror", (e) => errors.push("page error: " + e.message));
    let liveFirstFrame = null;
    const liveLog = [];
    live.on("console", (msg) => {
      if (msg.text().startsWith("bride-first-frame ")) liveFirstFrame = Number(msg.text().split(" ")[1]);
      if (msg.text().startsWith("bride| ")) liveLog.push(msg.text().slice(7));
    });
    await live.evaluateOnNewDocument(() => {
      window.brideSaved = new Promise((resolve) => {
        Object.defineProperty(window, "Module", {
          configurable: true,
          set(m) { m.onBrideStorageSaved = resolve; Object.defineProperty(window, "Module", { value: m, writable: true }); },
        });
      });
    });
    await live.goto(`http://127.0.0.1:${port}/?log=1`);
    const saved = await Promise.race([live.evaluate(() => window.brideSaved.then(() => true)),
                                      new Promise((r) => setTimeout(() => r(false), 20000))]);
    if (!saved) fail("the launch's flush never reached the browser's storage");
    const kept = await live.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open("/saved");
      open.onerror = () => resolve(null);
      open.onsuccess = () => {
        const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/saved/settings.json");
        get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : null);
        get.onerror = () => resolve(null);
      };
    }));
    if (!kept || !/"AdScaleRatio"/.test(kept)) fail(`IndexedDB does not hold the settings file: ${kept}`);
    const backing = await live.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
    if (backing[0] * backing[1] > 768 * 1024 || Math.abs(backing[0] / backing[1] - 0.75) > 0.01 || backing[0] < 600)
      fail(`the live canvas's backing store is ${backing}, not the capped 3:4 size`);
    // Hiding the tab sends the game to the background, showing it again brings it back.
    const setHidden = (hidden) => live.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    const waitFor = async (pattern) => {
      for (let waited = 0; waited < 5000; waited += 50) {
        if (liveLog.some((line) => pattern.test(line))) return true;
        await new Promise((r) => setTimeout(r, 50));
      }
      return false;
    };
    await setHidden(true);
    if (!(await waitFor(/ app background$/)) || !liveLog.some((l) => / music pause$/.test(l)))
      fail(`a hidden tab did not pause the game: ${liveLog.slice(-5).join(" | ")}`);
    await setHidden(false);
    if (!(await waitFor(/ app foreground$/)) || !liveLog.some((l) => / music resume$/.test(l)))
      fail(`a shown tab did not resume the game: ${liveLog.slice(-5).join(" | ")}`);
    await live.close();

    // A script from another site is not fetched or played: the page says so and the game does not
    // start. "localhost" is another origin than 127.0.0.1, though the same server answers it.
    const foreign = await browser.newPage();
    const asked = [];
    foreign.on("request", (r) => asked.push(r.url()));
    await foreign.goto(`http://127.0.0.1:${port}/?script=${encodeURIComponent(`http://localhost:${port}/scripts/x.txt`)}`);
    const refused = await foreign.evaluate(() => document.getElementById("notice").textContent);
    await new Promise((r) => setTimeout(r, 500));
    if (!/not on this site/.test(refused)) fail(`a script from another site was not refused: "${refused}"`);
    const fetched = asked.filter((u) => new URL(u).hostname === "localhost" || new URL(u).pathname.endsWith("/bride.js"));
    if (fetched.length) fail(`the page fetched ${fetched.join(", ")} for a script from another site`);
    await foreign.close();

    if (errors.length) fail(errors.join("\n"));

    // Measurements.
    const size = (f) => fs.statSync(path.join(webBuild, f)).size;
    const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(webBuild, f)), { level: 9 }).length;
    const files = ["index.html", "bride.js", "bride.wasm", "bride.data"];
    const kb = (n) => (n / 1024).toFixed(0) + " KB";
    console.log(`a game's first frame ${liveFirstFrame} ms after navigation, drawn at ${backing.join("x")}`);
    console.log("download: " + files.map((f) => `${f} ${kb(size(f))} (${kb(gz(f))} gzipped)`).join(", "));
    if (process.env.BRIDE_KEEP_WORK) console.log("phone screenshot: " + path.join(work, "phone.png"));
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  fail(e.stack || String(e));
}).finally(() => {
  if (!process.env.BRIDE_KEEP_WORK) fs.rmSync(work, { recursive: true, force: true });
});
