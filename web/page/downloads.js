// The page's downloads, made in the page from what the module gives:
// - kvantolab.png: the picture of kvantolab-export --png --scale 2, pixel for pixel (1640 pixels
//   wide, 192 dots per inch): the core paints it at that scale, its texts from the glyphs as the
//   tool draws them there;
// - kvantolab.csv and kvantolab-tabelle.csv: the tables of --csv and --tabelle, byte for byte.
import { withPixelDensity } from "./png-density.js";

// Saves `data` (bytes or a Blob) as a file `name` of MIME type `type`.
export function save(data, type, name) {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Saves the pixels (ImageData, drawn at twice the window's scale) as a PNG file `name` of 192
// dots per inch, as kvantolab-export writes its pictures.
export function savePicture(image, name) {
  const canvas = document.createElement("canvas");
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.getContext("2d").putImageData(image, 0, 0);
  canvas.toBlob(async (blob) => {
    const png = new Uint8Array(await blob.arrayBuffer());
    save(withPixelDensity(png), "image/png", name);
  }, "image/png");
}

// kv: the module's adapter (module-adapter.js).
export function createDownloads(kv) {
  return {
    savePicture: () => savePicture(kv.picture(), "kvantolab.png"),
    // The Blob copies the bytes before the module is called again.
    saveCsvTables: () => save(kv.csvTables(), "text/csv", "kvantolab.csv"),
    saveSpreadsheetFile: () => save(kv.spreadsheetFile(), "text/csv", "kvantolab-tabelle.csv"),
  };
}
