# Brightness of small squares of a PNG written by the game (no imaging library needed): python3 png_probe.py F x,y ...
import sys, zlib, struct
def load(path):
    data = open(path, 'rb').read()
    pos, chunks, w, h, ctype = 8, b'', 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8]); body = data[pos + 8:pos + 8 + n]; pos += 12 + n
        if kind == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT': chunks += body
    bpp = {2: 3, 6: 4}[ctype]; raw = zlib.decompress(chunks); stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for y in range(h):
        f = raw[i]; line = bytearray(raw[i + 1:i + 1 + stride]); i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0; b = prev[x]; c = prev[x - bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line); prev = line
    return w, h, bpp, rows
def brightness(img, x, y, r=12):
    w, h, bpp, rows = img; total = n = 0
    for yy in range(max(0, y - r), min(h, y + r)):
        for xx in range(max(0, x - r), min(w, x + r)):
            p = rows[yy][xx * bpp:xx * bpp + 3]; total += sum(p) / 3; n += 1
    return total / max(n, 1)
if __name__ == '__main__':
    img = load(sys.argv[1])
    for pt in sys.argv[2:]:
        x, y = map(int, pt.split(',')); print(f"{pt} {brightness(img, x, y):.1f}")
