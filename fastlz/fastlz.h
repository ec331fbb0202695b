/*
 * FastLZ block codec (levels 1 and 2 of the published block format).
 *
 * A block is a sequence of instructions. The top three bits of the first byte
 * carry the level minus one; the first instruction is always a literal run.
 *   000LLLLL                 literal run of L + 1 bytes that follow
 *   LLLDDDDD DDDDDDDD        match of L + 2 bytes (L = 1..6) at distance D + 1
 *   111DDDDD NNNNNNNN ...    longer match (level 1: one length byte, L = 9 + N;
 *                            level 2: length bytes added while they are 255)
 * Level 1 reaches back 8,192 bytes. Level 2 reaches back 8,191 bytes with the
 * short form and 73,727 bytes with the escape D = 8191 followed by a 16-bit
 * big-endian extra distance.
 */
#ifndef FASTLZ_H
#define FASTLZ_H

#ifdef __cplusplus
extern "C"
{
#endif

    /*
 * Compresses length bytes of input into output with level 1 when the input is
 * shorter than 65,536 bytes and level 2 otherwise. The output buffer must hold
 * at least max(66, length * 1.05) bytes. Returns the compressed size, 0 when
 * length is not positive or the work space cannot be allocated. The block always
 * ends with a literal run.
 */
    int fastlz_compress(const void* input, int length, void* output);

    /*
 * Same as fastlz_compress with an explicit level (1 or 2); any other level
 * returns 0.
 */
    int fastlz_compress_level(int level, const void* input, int length, void* output);

    /*
 * Decompresses a block of length bytes into output, writing at most maxout
 * bytes. Returns the decompressed size, or 0 when the block is truncated,
 * corrupt, names an unknown level or would not fit in maxout bytes. Never reads
 * past input + length nor writes past output + maxout.
 */
    int fastlz_decompress(const void* input, int length, void* output, int maxout);

#ifdef __cplusplus
}
#endif

#endif
