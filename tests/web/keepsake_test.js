#!/usr/bin/env node
// The web page's keepsake in headless Chromium: a game (no script) tapped from the loading screen to
// the hand mehndi, its camera and the finale's keep. The album keeps the picture in the browser's
// IndexedDB, where it still is after a reload, and the page offers it as a download.
// Usage: keepsake_test.js WEB_BUILD (puppeteer-core is found through NODE_PATH)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { fail, sleep, designToPage, chromiumOrSkip, startServer, launchBrowser } = require("./page_support");

const [webBuild] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "bride-keepsake-"));

// The album's picture as the browser's IndexedDB holds the page's saved folder; its size, or 0.
const keptBytes = () => new Promise((resolve) => {
  const open = indexedDB.open("/saved");
  open.onerror = () => resolve(0);
  open.onsuccess = () => {
    const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/saved/album/keepsake-000001.png");
    get.onsuccess = () => resolve(get.result && get.result.contents ? get.result.contents.length : 0);
    get.onerror = () => resolve(0);
  };
});

async function main() {
  const browserPath = chromiumOrSkip("web keepsake test");
  const { server, port } = await startServer(webBuild, path.join(__dirname, "scripts"));
  const browser = await launchBrowser(browserPath, work, ["--disable-quic"]);
  try {
    // A small screen keeps the frames cheap; the game fills its 3:4 frame.
    const page = await browser.newPage();
    await page.setViewport({ width: 300, height: 400, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const downloads = path.join(work, "downloads");
    fs.mkdirSync(downloads);
    const cdp = await page.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    const errors = [];
    page.on("pageerror", (e) => errors.push("page error: " + e.message));
    const log = [];
    page.on("console", (msg) => { if (msg.text().startsWith("bride| ")) log.push(msg.text().slice(7)); });
    const waitFor = async (pattern, ms) => {
      for (let waited = 0; waited < ms; waited += 50) {
        if (log.some((line) => pattern.test(line))) return true;
        await sleep(50);
      }
      return false;
    };
    await page.goto(`http://127.0.0.1:${port}/?log=1`);
    if (!(await waitFor(/ scene Loding_Screen_zeltrix$/, 20000))) throw new Error("the game did not start");
    const rect = await page.evaluate(() => {
      const r = document.getElementById("game").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const tap = (x, y) => page.touchscreen.tap(...designToPage(rect, x, y));
    const step = async (what, x, y, pattern, ms = 10000) => {
      await tap(x, y);
      if (!(await waitFor(pattern, ms))) throw new Error(`${what} did not happen: ${log.slice(-4).join(" | ")}`);
    };
    // The loading screen's play has slid in by 8.8 s of game time.
    const gameTime = () => (log.length ? parseFloat(log[log.length - 1]) : 0);
    for (let waited = 0; gameTime() < 9 && waited < 30000; waited += 100) await sleep(100);
    await step("play on the loading screen", 367, 118.2, / scene MainScreen$/);
    await sleep(500);
    await step("play on the title", 147.89, 587.88, / scene LevelScreen$/);
    await sleep(500);
    for (let i = 0; i < 3; ++i) { await tap(662.54, 190); await sleep(900); }
    await step("the mehndi on the stage picker", 384, 700, / scene HandMahendi$/, 30000);
    await sleep(1000);
    // The camera waits for the dress-up's pack as well as the mehndi's: tapped until the finale opens.
    for (let tries = 0; tries < 20 && !log.some((line) => / scene Finale$/.test(line)); ++tries) {
      await tap(62, 478);
      await waitFor(/ scene Finale$/, 1000);
    }
    if (!log.some((line) => / scene Finale$/.test(line))) throw new Error("the camera did not open the finale");
    await sleep(1000);
    await step("keep", 660, 120, / log album kept keepsake-000001\.png$/);

    let bytes = 0;
    for (let waited = 0; !bytes && waited < 10000; waited += 100) {
      bytes = await page.evaluate(keptBytes);
      if (!bytes) await sleep(100);
    }
    if (bytes < 1000) fail(`IndexedDB does not hold the kept picture (${bytes} bytes)`);
    let offered = [];
    for (let waited = 0; !offered.length && waited < 10000; waited += 100) {
      offered = fs.readdirSync(downloads).filter((f) => /^bride-.*\.png$/.test(f));
      if (!offered.length) await sleep(100);
    }
    if (!offered.length) fail("the page offered no download of the kept picture");

    await page.reload();
    if (!(await waitFor(/ scene Loding_Screen_zeltrix$/, 20000))) fail("the reload did not start the game");
    const after = await page.evaluate(keptBytes);
    if (after !== bytes) fail(`after a reload IndexedDB holds ${after} bytes of the picture, not ${bytes}`);
    if (errors.length) fail(errors.join("\n"));
    if (!process.exitCode) console.log(`web keepsake test passed: ${bytes} bytes kept, offered as ${offered[0]}`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => fail(e.stack || String(e))).finally(() => fs.rmSync(work, { recursive: true, force: true }));
