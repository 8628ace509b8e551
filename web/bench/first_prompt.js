// The first prompt on a slow phone: the page loaded from a host that gzips,
// under the network and CPU that browsers' performance audits give a phone,
// beside a bare page that loads only the widget and writes the prompt (the
// floor). The folder's page, the one file and, when given, an older build's
// folder, each load in turn, in a new browser context (a cold cache).
//   node web/bench/first_prompt.js DIST [OLD_DIST]   (LOADS: loads of each, default 11)
// A benchmark: it prints figures and checks no limit.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch, serve } from '../test/browser.js';
import { CONTINUE, PROMPT_A } from '../test/dialogue_text.js';
import { watch } from './watch.js';

const LOADS = Number(process.env.LOADS || 11);
const NETWORK = {
  offline: false,
  latency: 150,
  downloadThroughput: 200000,
  uploadThroughput: 93750,
};
const CPU = { rate: 4 };

// The floor: the widget's style and script, a terminal, the prompt.
const BARE = `<!DOCTYPE html>
<html lang="pt">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>widget only</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="xterm.css">
<script type="module">
import { Terminal } from './xterm.mjs';
const terminal = new Terminal({ convertEol: true });
terminal.open(document.getElementById('terminal'));
terminal.write(${JSON.stringify(`\n${PROMPT_A}\t`)});
</script>
</head>
<body><div id="terminal"></div></body>
</html>
`;

const [dist, oldDist] = process.argv.slice(2);
if (!dist) {
  console.error('usage: node web/bench/first_prompt.js DIST [OLD_DIST]');
  process.exit(2);
}

// One load: from navigation start to the prompt in the widget's rows, and
// to the next frame; the bytes that came over the network.
async function load(browser, url, messages) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => messages.push(`page error: ${e.message}`));
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', NETWORK);
    await cdp.send('Emulation.setCPUThrottlingRate', CPU);
    // What came over the network (no data: address).
    const overNetwork = new Set();
    cdp.on('Network.requestWillBeSent', ({ requestId, request }) => {
      if (request.url.startsWith('http')) overNetwork.add(requestId);
    });
    let bytes = 0;
    let requests = 0;
    cdp.on('Network.loadingFinished', (event) => {
      if (overNetwork.has(event.requestId)) {
        bytes += event.encodedDataLength;
        requests += 1;
      }
    });
    await page.evaluateOnNewDocument(watch, PROMPT_A, CONTINUE);
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
    await page.waitForFunction('globalThis.bench.first?.painted', { timeout: 60000 });
    const first = await page.evaluate(() => globalThis.bench.first);
    return { ...first, bytes, requests };
  } finally {
    await context.close();
  }
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => {
  const s = sorted(xs);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const ms = (x) => `${Math.round(x)} ms`.padStart(8);
const spread = (xs) => `${Math.round(Math.min(...xs))}-${Math.round(Math.max(...xs))} ms`;

// The bare page's widget, from the page's npm packages.
const XTERM = join(dirname(fileURLToPath(import.meta.url)), '../node_modules/@xterm/xterm');
const bareFiles = {
  '/bare.html': BARE,
  '/xterm.mjs': readFileSync(join(XTERM, 'lib/xterm.mjs')),
  '/xterm.css': readFileSync(join(XTERM, 'css/xterm.css')),
};
const server = await serve(dist, { gzip: true, extra: bareFiles });
const oldServer = oldDist ? await serve(oldDist, { gzip: true }) : null;
const variants = [
  { name: 'bare page (widget only)', url: `${server.url}bare.html` },
  { name: 'folder (index.html)', url: server.url },
];
if (existsSync(join(dist, 'diofantina.html'))) {
  variants.push({ name: 'one file (diofantina.html)', url: `${server.url}diofantina.html` });
}
if (oldServer) {
  variants.push({ name: `older folder`, url: oldServer.url });
  if (existsSync(join(oldDist, 'diofantina.html'))) {
    variants.push({ name: 'older one file', url: `${oldServer.url}diofantina.html` });
  }
}
const messages = [];
let browser;
try {
  browser = await launch();
  console.log(`diofantina: first prompt on a slow phone (${await browser.version()}, headless)`);
  console.log(
    `  network ${JSON.stringify(NETWORK)}, CPU slowed ${CPU.rate} times, gzip from the host;`,
  );
  console.log(`  ${LOADS} loads of each, in turns, each in a new browser context (a cold cache)\n`);
  const results = variants.map(() => []);
  for (let round = 0; round < LOADS; ++round) {
    // Each round starts with a different one, so that none is always first.
    for (let k = 0; k < variants.length; ++k) {
      const i = (round + k) % variants.length;
      results[i].push(await load(browser, variants[i].url, messages));
    }
  }
  const bare = results[0];
  console.log(
    `${''.padEnd(28)}${'prompt in the rows'.padEnd(28)}${'painted'.padEnd(10)}  of the bare page's  bytes (requests)`,
  );
  for (const [i, { name }] of variants.entries()) {
    const runs = results[i];
    const dom = runs.map((r) => r.dom);
    // The load beside the bare page's of the same round.
    const ratios = runs.map((r, round) => r.dom / bare[round].dom);
    const transfer = `${median(runs.map((r) => r.bytes))} (${median(runs.map((r) => r.requests))})`;
    console.log(
      `  ${name.padEnd(26)}${ms(median(dom))}  (${spread(dom)})`.padEnd(56) +
        `${ms(median(runs.map((r) => r.painted)))}   ` +
        `${median(ratios).toFixed(2)} (${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)})`.padEnd(
          20,
        ) +
        transfer,
    );
  }
  console.log(
    '\n  medians, and in brackets the fastest and slowest load; "of the bare page\'s": each load over',
  );
  console.log("  the bare page's of the same round; bytes: encoded, as they came over the network");
  console.log(messages.length ? `\nBrowser messages:\n  ${messages.join('\n  ')}` : '');
} finally {
  await browser?.close();
  server.close();
  oldServer?.close();
}
