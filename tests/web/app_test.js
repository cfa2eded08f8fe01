#!/usr/bin/env node
// The web page as an installed app in headless Chromium, served by scripts/web-serve.js: the host
// answers like a static one (versions kept a year, 304 for what the browser has, compressed bodies);
// a first visit leaves the game in the service worker's cache, so a second visit downloads almost
// nothing and a reload with the server gone still plays; Chromium finds the app installable; on iOS
// Safari the page stops zooming gestures and hints once how to add it to the home screen. The first
// picture needs only the front end's data; a play that reaches a stage before its pack has come
// waits on the loading screen until it has. Prints the bytes of each visit.
// Usage: app_test.js WEB_BUILD   (puppeteer-core is found through NODE_PATH)
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { fail, sleep, chromiumOrSkip, startServer, launchBrowser } = require("./page_support");

const [webBuild] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "bride-app-"));

function get(port, url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port, path: url, headers }, (res) => {
      let length = 0;
      res.on("data", (d) => (length += d.length));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, length }));
    }).on("error", reject);
  });
}

// The host's answers for one versioned file: compressed, kept a year under its version, checked
// again under its bare name, and not sent again to a browser that has it.
async function checkHost(port) {
  const versions = JSON.parse(/var versions = (\{[^;]*\});/.exec(fs.readFileSync(path.join(webBuild, "index.html"), "utf8"))[1]);
  const wasm = `/bride.wasm?v=${versions["bride.wasm"]}`;
  const plain = await get(port, wasm);
  const packed = await get(port, wasm, { "Accept-Encoding": "gzip, deflate, br" });
  if (packed.headers["content-encoding"] !== "br" || !(packed.length < 0.6 * plain.length))
    fail(`the wasm is not sent compressed: ${packed.headers["content-encoding"]}, ${packed.length} of ${plain.length} bytes`);
  const gzipped = await get(port, wasm, { "Accept-Encoding": "gzip" });
  if (gzipped.headers["content-encoding"] !== "gzip") fail("a browser that takes only gzip does not get gzip");
  if (!/max-age=31536000/.test(plain.headers["cache-control"] || "") || !/immutable/.test(plain.headers["cache-control"]))
    fail(`a versioned file is not kept a year: ${plain.headers["cache-control"]}`);
  const bare = await get(port, "/bride.wasm");
  if (bare.headers["cache-control"] !== "no-cache") fail(`a bare name may be kept: ${bare.headers["cache-control"]}`);
  if (!plain.headers.etag || !plain.headers["last-modified"]) fail("no ETag or Last-Modified");
  const again = await get(port, wasm, { "If-None-Match": plain.headers.etag });
  const page = await get(port, "/index.html");
  const since = await get(port, "/index.html", { "If-Modified-Since": page.headers["last-modified"] });
  if (again.status !== 304 || again.length !== 0 || since.status !== 304)
    fail(`an unchanged file is sent again: ${again.status} (${again.length} bytes), ${since.status}`);
  for (const hidden of ["/CMakeCache.txt", "/build.ninja", "/compile_commands.json", "/bin/bride-sim.js"]) {
    const r = await get(port, hidden);
    if (r.status !== 404) fail(`${hidden} is served (${r.status})`);
  }
}

async function main() {
  const browserPath = chromiumOrSkip("web app test");
  // The server, counting the body bytes it sends.
  let { server, port, served } = await startServer(webBuild, path.join(__dirname, "scripts"), { countBytes: true });
  await checkHost(port);

  const browser = await launchBrowser(browserPath, work);
  const errors = [];
  // Opens the game and waits for its first frame; answers the page and its event log.
  const visit = async (context, what, before) => {
    const page = await context.newPage();
    if (before) await before(page);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const log = [];
    let firstFrame = null, bytesAtFirstFrame = null;
    page.on("pageerror", (e) => errors.push(`${what}: page error: ${e.message}`));
    page.on("console", (msg) => {
      const text = msg.text();
      if (msg.type() === "error") errors.push(`${what}: console error: ${text}`);
      if (text.startsWith("bride| ")) log.push(text.slice(7));
      if (text.startsWith("bride-first-frame ")) {
        firstFrame = Number(text.split(" ")[1]);
        bytesAtFirstFrame = served.bytes;
      }
    });
    await page.goto(`http://127.0.0.1:${port}/?log=1`);
    for (let waited = 0; firstFrame === null && waited < 30000; waited += 50) await sleep(50);
    if (firstFrame === null) fail(`${what}: no first frame in 30 s`);
    return { page, log, firstFrame: () => firstFrame, bytesAtFirstFrame: () => bytesAtFirstFrame };
  };
  // Whether the game plays on: from line `from` of its log, its clock passes 3 s (the first loading
  // screen's bar has started filling and the banner check has run three times).
  const playsOn = async (log, from = 0) => {
    for (let waited = 0; waited < 15000; waited += 100) {
      if (log.slice(from).some((line) => parseFloat(line) >= 3)) return true;
      await sleep(100);
    }
    return false;
  };
  try {
    // The first picture with every pack held back: it needs none. Then the makeup stage picked
    // while its pack is still held: the loading screen shows and waits, and the stage opens with all
    // its pictures once the pack comes. The script plays in real time, as a child would.
    {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setRequestInterception(true);
      const held = [];
      let release = () => false;  // every pack is held until the first frame
      page.on("request", (r) => {
        const file = new URL(r.url()).pathname;
        if (/^\/pack-\w+\.data$/.test(file) && !release(file)) held.push([file, r]);
        else r.continue();
      });
      const log = [];
      let firstFrame = false;
      page.on("console", (msg) => {
        const text = msg.text();
        if (text.startsWith("bride| ")) log.push(text.slice(7));
        if (text.startsWith("bride-first-frame ")) firstFrame = true;
        // The script's screenshots are not looked at here: it goes on at once.
        if (text.startsWith("bride-shot ")) page.evaluate(() => window.brideContinue()).catch(() => {});
      });
      page.on("pageerror", (e) => errors.push(`held packs: page error: ${e.message}`));
      await page.goto(`http://127.0.0.1:${port}/?script=/scripts/makeup.txt&packs=late`);
      const waitFor = async (pattern, ms) => {
        for (let waited = 0; waited < ms; waited += 50) {
          if (log.some((line) => pattern.test(line))) return true;
          await sleep(50);
        }
        return false;
      };
      for (let waited = 0; !firstFrame && waited < 30000; waited += 50) await sleep(50);
      if (!firstFrame) fail("no first frame while the packs were held back");
      release = (file) => file !== "/pack-makeup.data";
      for (const [file, r] of held.splice(0)) {
        if (release(file)) r.continue();
        else held.push([file, r]);
      }
      if (!(await waitFor(/ scene loading_screen_complete$/, 30000)))
        fail(`a stage picked before its pack came did not open the loading screen: ${log.filter((l) => / scene /.test(l)).join(" | ")}`);
      await sleep(1500);
      if (log.some((line) => / scene Mackup$/.test(line))) fail("the makeup stage opened before its pack came");
      if (held.length !== 1) fail(`the makeup pack was asked for ${held.length} times`);
      held.forEach(([, r]) => r.continue());
      if (!(await waitFor(/ scene Mackup$/, 15000))) fail(`the makeup stage did not open once its pack came: ${log.slice(-4).join(" | ")}`);
      const missing = log.filter((line) => / missing /.test(line));
      if (missing.length) fail(`files missing once the packs came: ${missing.join(" | ")}`);
      await context.close();
    }

    // iOS Safari (told by its platform, in a context of its own): pinch and double-tap zoom are
    // stopped, and the home screen hint shows on the first visit only.
    const iosContext = await browser.createBrowserContext();
    const asIPhone = (page) => page.evaluateOnNewDocument(() => {
      Object.defineProperty(Navigator.prototype, "platform", { get: () => "iPhone" });
      Object.defineProperty(Navigator.prototype, "maxTouchPoints", { get: () => 5 });
    });
    const hintShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById("home-hint")).display !== "none");
    const firstIos = await visit(iosContext, "iOS first visit", asIPhone);
    await sleep(300);
    if (!(await hintShown(firstIos.page))) fail("iOS Safari: the add-to-home-screen hint did not show on the first visit");
    const stopped = await firstIos.page.evaluate(() => ["gesturestart", "gesturechange", "dblclick"].map((type) => {
      const e = new Event(type, { bubbles: true, cancelable: true });
      document.getElementById("game").dispatchEvent(e);
      return e.defaultPrevented;
    }));
    if (stopped.includes(false)) fail(`iOS zoom gestures are not all stopped: ${stopped}`);
    await firstIos.page.close();
    const secondIos = await visit(iosContext, "iOS second visit", asIPhone);
    await sleep(300);
    if (await hintShown(secondIos.page)) fail("iOS Safari: the add-to-home-screen hint showed again");
    await iosContext.close();
    const desktopContext = await browser.createBrowserContext();
    const desktop = await visit(desktopContext, "a desktop's visit");
    await sleep(300);
    if (await hintShown(desktop.page)) fail("the add-to-home-screen hint showed outside iOS");
    await desktopContext.close();

    // The first visit of this profile: the game draws, and the service worker fills its cache.
    served.bytes = 0;
    const first = await visit(browser.defaultBrowserContext(), "first visit");
    const ready = await Promise.race([
      first.page.evaluate(() => navigator.serviceWorker.ready.then(() => caches.keys())),
      sleep(30000).then(() => null),
    ]);
    if (!ready || ready.length !== 1) fail(`the service worker did not become ready with one cache: ${JSON.stringify(ready)}`);
    const firstBytes = served.bytes;
    // The game has all it asks for, the first screen's files first and the packs after.
    if (!(await playsOn(first.log))) fail(`the first visit does not play on: ${first.log.slice(-5).join(" | ")}`);
    const persisted = await first.page.evaluate(() => navigator.storage.persisted());
    const cdp = await first.page.target().createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length) fail(`not installable: ${JSON.stringify(installabilityErrors)}`);
    const manifest = await cdp.send("Page.getAppManifest");
    if (manifest.errors && manifest.errors.length) fail(`manifest errors: ${JSON.stringify(manifest.errors)}`);
    await first.page.close();

    // The second visit takes the game from the cache.
    served.bytes = 0;
    served.answers = [];
    const second = await visit(browser.defaultBrowserContext(), "second visit");
    if (!(await playsOn(second.log))) fail(`the second visit does not play on: ${second.log.slice(-5).join(" | ")}`);
    const secondBytes = served.bytes;
    if (!(secondBytes < 0.05 * firstBytes))
      fail(`the second visit downloaded ${secondBytes} bytes, the first ${firstBytes}: ${JSON.stringify(served.answers)}`);

    // No network: the server is gone, and a reload still plays.
    server.kill();
    await new Promise((r) => server.once("exit", r));
    const before = second.log.length;
    let reloadedFrame = null;
    second.page.on("console", (msg) => {
      if (msg.text().startsWith("bride-first-frame ")) reloadedFrame = Number(msg.text().split(" ")[1]);
    });
    await second.page.reload();
    for (let waited = 0; reloadedFrame === null && waited < 30000; waited += 50) await sleep(50);
    if (reloadedFrame === null) fail("offline: the reload drew no frame");
    if (!(await playsOn(second.log, before)) || !second.log.slice(before).includes("0.000 scene Loding_Screen_zeltrix"))
      fail(`offline: the reload does not play on: ${second.log.slice(before).slice(-5).join(" | ")}`);
    await second.page.close();

    for (const [what, log] of [["first visit", first.log], ["second visit and offline reload", second.log]]) {
      const missing = log.filter((line) => / missing /.test(line));
      if (missing.length) fail(`${what}: files missing: ${missing.join(" | ")}`);
    }
    if (errors.length) fail(errors.join("\n"));
    const mb = (n) => (n / 1e6).toFixed(2) + " MB";
    console.log(`first visit ${mb(firstBytes)} over the wire, ${mb(first.bytesAtFirstFrame())} of them before the first ` +
                `frame (${first.firstFrame()} ms), second visit ` +
                `${(secondBytes / 1024).toFixed(1)} KB (first frame ${second.firstFrame()} ms), offline reload's first frame ` +
                `${reloadedFrame} ms; storage persisted: ${persisted}`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => fail(e.stack || String(e))).finally(() => {
  if (!process.env.BRIDE_KEEP_WORK) fs.rmSync(work, { recursive: true, force: true });
});
