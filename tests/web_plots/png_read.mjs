// Reads an 8-bit RGB or RGBA PNG without interlacing (as kvantolab-export writes them), every
// line filter: its size and its pixels as 3 bytes R, G, B each, row by row (alpha dropped).
import { inflateSync } from "node:zlib";

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function readPng(data) {
  if (!data.subarray(0, 8).equals(signature)) throw new Error("not a PNG");
  let position = 8;
  let header = null;
  const compressed = [];
  while (position < data.length) {
    const length = data.readUInt32BE(position);
    const kind = data.toString("latin1", position + 4, position + 8);
    const body = data.subarray(position + 8, position + 8 + length);
    if (kind === "IHDR") header = body;
    if (kind === "IDAT") compressed.push(body);
    position += 12 + length;
  }
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const [depth, colour, , , interlace] = header.subarray(8, 13);
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0)
    throw new Error("only 8-bit RGB or RGBA PNGs without interlacing");
  const step = colour === 2 ? 3 : 4;
  const stride = width * step;
  const raw = inflateSync(Buffer.concat(compressed));
  if (raw.length !== height * (stride + 1)) throw new Error("the PNG's data has another size");
  const rgb = new Uint8Array(width * height * 3);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= step ? line[i - step] : 0;
      const b = previous[i];
      const c = i >= step ? previous[i - step] : 0;
      if (filter === 1) line[i] = (line[i] + a) & 255;
      else if (filter === 2) line[i] = (line[i] + b) & 255;
      else if (filter === 3) line[i] = (line[i] + ((a + b) >> 1)) & 255;
      else if (filter === 4) line[i] = (line[i] + paeth(a, b, c)) & 255;
      else if (filter !== 0) throw new Error(`unknown line filter ${filter}`);
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < 3; ++k) rgb[(y * width + x) * 3 + k] = line[x * step + k];
    previous = line;
  }
  return { width, height, rgb };
}
