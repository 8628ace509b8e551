// BigInt arithmetic the figure needs: the solutions reach 2^62, past what a
// Number holds exactly.

export const min = (p, q) => (p < q ? p : q);
export const max = (p, q) => (p > q ? p : q);
// n / d rounded down and up, for d > 0.
export const floorDiv = (n, d) => (n >= 0n ? n / d : -((-n + d - 1n) / d));
export const ceilDiv = (n, d) => -floorDiv(-n, d);

// The solution of family `e` at t.
export const at = (e, t) => ({ x: e.x0 + e.xt * t, y: e.y0 + e.yt * t });
