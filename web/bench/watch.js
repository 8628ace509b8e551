// What the benchmarks watch in the page, from before its own scripts: when
// the first prompt shows, and, after each key 'x' at the key step, when the
// next prompt shows.

// Runs in the page before its own scripts. performance.now() counts from the
// navigation's start, and event.timeStamp is on the same clock. The timing
// looks at the DOM renderer's rows, which is what the widget shows.
export function watch(PROMPT, CONTINUE) {
  const bench = { first: null, cycles: [], pending: null };
  globalThis.bench = bench;
  const rows = () => document.querySelector('.xterm-rows')?.textContent ?? '';
  // The next frame starts once the frame with the change has been painted:
  // an upper bound of the paint, by at most one frame.
  const afterPaint = (record) =>
    requestAnimationFrame(() => {
      record.painted = performance.now();
    });
  const look = () => {
    const text = rows();
    if (!bench.first && text.includes(PROMPT)) {
      bench.first = { dom: performance.now() };
      afterPaint(bench.first);
    }
    // The next cycle's prompt is shown once it comes after the key step's line.
    const cycle = bench.pending;
    if (cycle && text.lastIndexOf(PROMPT) > text.lastIndexOf(CONTINUE)) {
      bench.pending = null;
      cycle.dom = performance.now();
      afterPaint(cycle);
      bench.cycles.push(cycle);
    }
  };
  // The widget renders in an animation frame: the observer sees its rows
  // change at once; the frame loop is a fallback.
  new MutationObserver(look).observe(document, {
    childList: true,
    subtree: true,
    characterData: true,
  });
  const frame = () => {
    look();
    if (!bench.first) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  // Capture phase: before the widget sees the key.
  document.addEventListener(
    'keydown',
    (event) => {
      if (event.key === 'x') bench.pending = { key: event.timeStamp, handled: performance.now() };
    },
    true,
  );
}
