// Where the figure's labels go. A tick's label goes under or beside its
// tick, whole inside the figure and apart from the others. The particular
// solution's label and the step's go where their box is inside the plot and
// clear of the line, of every marker and of the labels already placed:
// beside their point if they can, else in a corner of the plot.

import { FONT, labelWidth, LINE_HEIGHT, PLOT, SMALL_FONT, VIEW } from './metrics.js';

const overlap = (p, q) => p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;

// Whether the segment from u to v passes through `box` (Liang and Barsky's clipping).
function crosses(u, v, box) {
  let low = 0;
  let high = 1;
  const dx = v.x - u.x;
  const dy = v.y - u.y;
  const sides = [
    [-dx, u.x - box.x0],
    [dx, box.x1 - u.x],
    [-dy, u.y - box.y0],
    [dy, box.y1 - u.y],
  ];
  for (const [p, q] of sides) {
    if (p === 0) {
      if (q < 0) {
        return false;
      }
    } else if (p < 0) {
      low = Math.max(low, q / p);
    } else {
      high = Math.min(high, q / p);
    }
  }
  return low <= high;
}

// A label's box: `lines` of text, the first with its baseline at ly, running
// right from lx (ahead) or left.
function boxOf(lines, lx, ly, ahead, scale) {
  const room = Math.max(...lines.map((line) => labelWidth(line, true))) * scale;
  const x0 = ahead ? lx : lx - room;
  return { x0, x1: x0 + room, y0: ly - 10, y1: ly + 3 + LINE_HEIGHT * (lines.length - 1) };
}

class Labels {
  constructor(p) {
    this.line = p.line;
    this.markers = p.markers;
    this.taken = [];
  }

  clear(box) {
    const inside =
      box.x0 >= PLOT.left + 2 &&
      box.x1 <= PLOT.right - 2 &&
      box.y0 >= PLOT.top + 2 &&
      box.y1 <= PLOT.bottom - 2;
    const wide = { x0: box.x0 - 5, x1: box.x1 + 5, y0: box.y0 - 5, y1: box.y1 + 5 };
    const near = { x0: box.x0 - 2, x1: box.x1 + 2, y0: box.y0 - 2, y1: box.y1 + 2 };
    return (
      inside &&
      !(this.line && crosses(this.line[0], this.line[1], near)) &&
      !this.markers.some(
        (m) => m.px > wide.x0 && m.px < wide.x1 && m.py > wide.y0 && m.py < wide.y1,
      ) &&
      !this.taken.some((t) => overlap(t, box))
    );
  }

  // Places a label at the first clear spot of spots(width, height)
  // ({ lx, ly, ahead, side }, ly the first baseline) in the first of its
  // `layouts` ({ lines, scale }) that has one, else at a clear corner of the
  // plot: the label ({ x, y, anchor, lines, size }), or null where nothing
  // is clear, and the spot's side.
  place(layouts, spots) {
    const corners = (lines) => {
      const last = LINE_HEIGHT * (lines.length - 1);
      return [
        { lx: PLOT.right - 4, ly: PLOT.top + 14, ahead: false },
        { lx: PLOT.left + 4, ly: PLOT.bottom - 5 - last, ahead: true },
        { lx: PLOT.left + 4, ly: PLOT.top + 14, ahead: true },
        { lx: PLOT.right - 4, ly: PLOT.bottom - 5 - last, ahead: false },
      ];
    };
    const near = ({ lines, scale }) =>
      spots(
        Math.max(...lines.map((line) => labelWidth(line, true))) * scale,
        LINE_HEIGHT * lines.length,
      );
    for (const where of [near, ({ lines }) => corners(lines)]) {
      for (const layout of layouts) {
        const { lines, scale } = layout;
        for (const spot of where(layout)) {
          const box = boxOf(lines, spot.lx, spot.ly, spot.ahead, scale);
          if (this.clear(box)) {
            this.taken.push(box);
            const label = {
              x: spot.lx,
              y: spot.ly,
              anchor: spot.ahead ? 'start' : 'end',
              lines,
              size: scale === 1 ? FONT : SMALL_FONT,
            };
            return { label, side: spot.side ?? null };
          }
        }
      }
    }
    return { label: null, side: null };
  }
}

// A label's text "name (x, y)" on one line, on two ("name", "(x, y)"), or,
// for long numbers, on three ("name", "(x,", "y)"), and those three in a
// smaller font: the first that fits.
function layouts(name, pair) {
  const [x, y] = pair.split(', ');
  const three = [name, `${x},`, y];
  return [[`${name} ${pair}`], [name, pair], three]
    .map((lines) => ({ lines, scale: 1 }))
    .concat({ lines: three, scale: SMALL_FONT / FONT });
}

// Spots beside the point (x, y) of a line going (ux, uy) (plot units,
// ux >= 0) for a label `width` by `height`, those on `side` first: 'first'
// is above the line (right of it when it is nearly vertical), 'second' the
// other side. ly is the first line's baseline.
function beside(x, y, [ux, uy], side, width, height) {
  const sides = side === 'first' ? ['first', 'second'] : ['second', 'first'];
  if (ux < 0.2) {
    // Level with the point, its first line just above it (clear of an axis
    // through it).
    return sides.map((where) => ({
      lx: where === 'first' ? x + 9 : x - 9,
      ly: y - 5,
      ahead: where === 'first',
      side: where,
    }));
  }
  // Running right from a point above a line going down moves away from it,
  // and so does running left below it; the other ways are tried last.
  const lineAt = (lx) => y + ((lx - x) * uy) / ux;
  const spots = [];
  for (const away of [true, false]) {
    for (const where of sides) {
      const above = where === 'first';
      const ahead = (above === uy > 0) === away;
      const lx = ahead ? x + 4 : x - 4;
      const far = ahead ? lx + width : lx - width;
      // The box's bottom above the line along its width and the marker, or
      // its top below them.
      const top = above
        ? Math.min(lineAt(lx), lineAt(far), y - 5) - 5 - height
        : Math.max(lineAt(lx), lineAt(far), y + 5) + 5;
      if (Math.abs(top + height / 2 - y) <= 36) {
        // near enough to be read as its label
        spots.push({ lx, ly: top + 10, ahead, side: where });
      }
    }
  }
  return spots;
}

// The ticks' labels ({ x, y, anchor, text }), each whole inside the figure
// and none touching another: an X label that would run past the figure's
// edge ends at it; one that would then touch its neighbour, or a Y label
// that would touch an X label (in the corner), is left out, its grid line
// kept.
function tickLabels(p) {
  const { left, bottom } = PLOT;
  const placed = [];
  const taken = [];
  for (const tick of p.xAxis.ticks) {
    const x = left + tick.at;
    const width = labelWidth(tick.label);
    let anchor = 'middle';
    let box = { x0: x - width / 2, x1: x + width / 2, y0: bottom + 5, y1: bottom + 18 };
    let at = x;
    if (box.x1 > VIEW.width - 1) {
      anchor = 'end';
      at = VIEW.width - 1;
      box = { ...box, x0: at - width, x1: at };
    }
    if (!taken.some((t) => overlap({ ...t, x1: t.x1 + 4 }, box))) {
      taken.push(box);
      placed.push({ x: at, y: bottom + 15, anchor, text: tick.label });
    }
  }
  // The Y axis's name, above the plot's top left corner.
  taken.push({ x0: 4, x1: 4 + labelWidth(p.yAxis.name), y0: 4, y1: 17 });
  for (const tick of p.yAxis.ticks) {
    const y = bottom - tick.at + 4;
    const box = { x0: left - 5 - labelWidth(tick.label), x1: left - 5, y0: y - 10, y1: y + 3 };
    if (!taken.some((t) => overlap(t, box))) {
      placed.push({ x: left - 5, y, anchor: 'end', text: tick.label });
    }
  }
  return placed;
}

// The labels of plot `p`: its ticks', and the particular solution's above
// the line where there is room, the step's on the other side (null where
// none is clear).
export function placeLabels(p) {
  const placed = { ticks: tickLabels(p), particular: null, step: null };
  if (!p.direction) {
    return placed;
  }
  const labels = new Labels(p);
  let side = 'first';
  if (p.particular) {
    const { px, py, x, y } = p.particular;
    // Where even those do not fit, "t = 0" alone: the caption has the numbers.
    const found = labels.place(
      [...layouts('t = 0:', `(${x}, ${y})`), { lines: ['t = 0'], scale: 1 }],
      (width, height) => beside(px, py, p.direction, 'first', width, height),
    );
    side = found.side ?? side;
    placed.particular = found.label;
  }
  if (p.step) {
    const { from, to } = p.step;
    const [mx, my] = [(from.px + to.px) / 2, (from.py + to.py) / 2];
    const other = side === 'first' ? 'second' : 'first';
    placed.step = labels.place(layouts('passo', p.step.label), (width, height) =>
      beside(mx, my, p.direction, other, width, height),
    ).label;
  }
  return placed;
}
