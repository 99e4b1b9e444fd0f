// Under node, Debian's emscripten 3.1.6 reads no standard input: hand the program the whole of
// it, read at start, one byte at a time.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
    var input = require('fs').readFileSync(0);
    var next = 0;
    Module['stdin'] = function () {
        return next < input.length ? input[next++] : null;
    };
})();
