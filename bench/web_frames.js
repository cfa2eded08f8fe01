#!/usr/bin/env node
// Frame times of the web build in headless Chromium, per screen: a script replayed at a given
// backing size (default the simulator's 768 x 1024, the largest the page draws), printed as the page counts them.
// Usage: NODE_PATH=build-web/npm/node_modules node bench/web_frames.js WEB_BUILD SCRIPT [WxH]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [webBuild, script, size = "768x1024"] = process.argv.slice(2);
(async () => {
  const server = spawn("node", [path.join(__dirname, "../scripts/web-serve.js"), webBuild, "0", path.dirname(script)]);
  const port = await new Promise((resolve) =>
    server.stdout.on("data", (d) => { const m = /:(\d+)\//.exec(String(d)); if (m) resolve(m[1]); }));
  const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "bride-bench-"));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args, userDataDir: profile });
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const done = new Promise((resolve) => page.on("console", (m) => {
    const t = m.text();
    if (t.startsWith("bride-shot ")) page.evaluate(() => window.brideContinue());
    if (t.startsWith("bride-first-frame ")) console.log("first frame after " + t.split(" ")[1] + " ms");
    if (t.startsWith("bride-script-done ")) resolve(JSON.parse(t.slice(18)));
  }));
  await page.goto(`http://127.0.0.1:${port}/?script=/scripts/${path.basename(script)}&size=${size}`);
  const stats = await done;
  console.log(`frames ${stats.width}x${stats.height}`);
  for (const [screen, t] of Object.entries(stats.screens))
    console.log(`  ${screen}: ${t.frames} frames, update ${t.updateMs.toFixed(2)} + draw ${t.drawMs.toFixed(2)} ms, worst ${t.worstMs} ms`);
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
})();
