// The page served from its build folder on 127.0.0.1, and Debian's Chromium
// driven by puppeteer-core (which downloads no browser of its own).

import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm', // for streaming compilation
};

// Serves `dir` on a free port; resolves to { url, close() }. With `gzip`,
// as a static host that compresses does: each file gzipped once, sent so to
// a browser that accepts it. `extra` adds files of no folder: { path: text }.
export async function serve(dir, { gzip = false, extra = {} } = {}) {
  const zipped = new Map();
  const server = createServer(async (request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (path.endsWith('/')) {
      path += 'index.html';
    }
    try {
      let body = extra[path] ?? (await readFile(join(dir, path)));
      const headers = { 'content-type': TYPES[extname(path)] ?? 'application/octet-stream' };
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        if (!zipped.has(path)) zipped.set(path, gzipSync(body));
        body = zipped.get(path);
        headers['content-encoding'] = 'gzip';
        headers.vary = 'accept-encoding';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The Chromium named by CHROMIUM (default /usr/bin/chromium), headless.
export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox refuses to run as root, as CI does; a container's
    // /dev/shm may be too small for it.
    args: ['--disable-dev-shm-usage', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
}
