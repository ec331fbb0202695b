/*
 * FastLZ block codec, levels 1 and 2. See fastlz.h for the block layout.
 *
 * The compressor is a greedy single-probe hash matcher that extends matches a
 * word at a time; it never emits an instruction that costs more than the
 * literals it replaces, so its output stays within the documented bound, and
 * every block it writes ends with a literal run. The decompressor checks every read
 * against the end of the input and every write against maxout before it
 * touches a byte.
 */
#include "fastlz.h"

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define HASH_LOG 16
#define HASH_SIZE (1 << HASH_LOG)

#define MIN_MATCH 3
#define MAX_LITERAL_RUN 32
#define L1_MAX_MATCH 264 /* 9 + 255 */
#define L1_MAX_DISTANCE 8192
#define L2_NEAR_DISTANCE 8191 /* distance code 8191 is the escape */
#define L2_FAR_BASE 8192
#define L2_MAX_DISTANCE (L2_FAR_BASE + 65535)
#define L2_FAR_MIN_MATCH 5 /* a far match costs four bytes */
/* Matches stop this many bytes before the end, so every block ends with a literal run:
 * readers built on the reference decoder ask for one byte more than a far match uses
 * and refuse a block whose last instruction is one. */
#define TAIL_LITERALS 1

static uint32_t load32(const uint8_t* p)
{
    uint32_t v;
    memcpy(&v, p, sizeof(v));
    return v;
}

static uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    memcpy(&v, p, sizeof(v));
    return v;
}

/* Hash and comparison of the first three bytes of a word loaded at a position. */
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define FIRST3(v) ((v) >> 8)
#else
#define FIRST3(v) ((v)&0xffffffu)
#endif

static uint32_t hash3(uint32_t v)
{
    return (FIRST3(v) * 2654435761u) >> (32 - HASH_LOG);
}

static int same3(uint32_t a, uint32_t b)
{
    return FIRST3(a ^ b) == 0;
}

/* Number of equal bytes at a and b, at most limit, compared a word at a time. */
static size_t match_length(const uint8_t* a, const uint8_t* b, size_t limit)
{
    size_t len = 0;
    while (len + 8 <= limit)
    {
        uint64_t diff = load64(a + len) ^ load64(b + len);
        if (diff != 0)
        {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return len + ((size_t)__builtin_ctzll(diff) >> 3);
#else
            while (a[len] == b[len])
                ++len;
            return len;
#endif
        }
        len += 8;
    }
    while (len < limit && a[len] == b[len])
        ++len;
    return len;
}

static uint8_t* emit_literals(uint8_t* op, const uint8_t* src, size_t count)
{
    while (count > 0)
    {
        size_t run = count < MAX_LITERAL_RUN ? count : MAX_LITERAL_RUN;
        *op++ = (uint8_t)(run - 1);
        memcpy(op, src, run);
        op += run;
        src += run;
        count -= run;
    }
    return op;
}

static uint8_t* emit_length_tail(uint8_t* op, int level, size_t len)
{
    size_t rest = len - 9;
    if (level == 2)
    {
        while (rest >= 255)
        {
            *op++ = 255;
            rest -= 255;
        }
    }
    *op++ = (uint8_t)rest;
    return op;
}

static uint8_t* emit_match(uint8_t* op, int level, size_t len, size_t distance)
{
    size_t code = distance - 1;
    uint8_t top = len < 9 ? (uint8_t)((len - 2) << 5) : (uint8_t)(7 << 5);

    if (level == 1 || distance <= L2_NEAR_DISTANCE)
    {
        *op++ = (uint8_t)(top | (code >> 8));
        if (len >= 9)
            op = emit_length_tail(op, level, len);
        *op++ = (uint8_t)(code & 255);
    }
    else
    {
        size_t far = distance - L2_FAR_BASE;
        *op++ = (uint8_t)(top | 31);
        if (len >= 9)
            op = emit_length_tail(op, level, len);
        *op++ = 255;
        *op++ = (uint8_t)(far >> 8);
        *op++ = (uint8_t)(far & 255);
    }
    return op;
}

int fastlz_compress_level(int level, const void* input, int length, void* output)
{
    const uint8_t* in = (const uint8_t*)input;
    uint8_t* out = (uint8_t*)output;
    uint8_t* op = out;
    uint32_t* htab;
    size_t n, ip = 0, anchor = 0;
    size_t max_distance = level == 1 ? L1_MAX_DISTANCE : L2_MAX_DISTANCE;

    if ((level != 1 && level != 2) || length <= 0 || in == NULL || out == NULL)
        return 0;
    n = (size_t)length;
    if (n >= 4 + TAIL_LITERALS)
    {
        /* No match covers a byte at or past match_end; hashing reads four bytes, so the
         * last position tried is scan_end. */
        const size_t match_end = n - TAIL_LITERALS;
        const size_t scan_end = n - 4;
        /* Slots start at position 0: a stale candidate only fails the byte check. The
         * table is large enough to make up for the positions inside matches that are
         * not indexed, too large for the stack. */
        htab = (uint32_t*)calloc(HASH_SIZE, sizeof(uint32_t));
        if (htab == NULL)
            return 0;

        while (ip <= scan_end)
        {
            const uint32_t v = load32(in + ip);
            const uint32_t h = hash3(v);
            const size_t cand = htab[h];
            size_t len, distance, limit;

            htab[h] = (uint32_t)ip;
            distance = ip - cand;
            if (distance == 0 || distance > max_distance || !same3(load32(in + cand), v))
            {
                ++ip;
                continue;
            }
            limit = match_end - ip;
            if (level == 1 && limit > L1_MAX_MATCH)
                limit = L1_MAX_MATCH;
            len = MIN_MATCH + match_length(in + cand + MIN_MATCH, in + ip + MIN_MATCH, limit - MIN_MATCH);
            if (level == 2 && distance > L2_NEAR_DISTANCE && len < L2_FAR_MIN_MATCH)
            {
                ++ip;
                continue;
            }

            op = emit_literals(op, in + anchor, ip - anchor);
            op = emit_match(op, level, len, distance);
            ip += len;
            anchor = ip;
            /* Only the match's last two positions are indexed, so that data just
             * behind it can be found without hashing every covered byte. */
            if (ip - 2 <= scan_end)
                htab[hash3(load32(in + ip - 2))] = (uint32_t)(ip - 2);
            if (ip - 1 <= scan_end)
                htab[hash3(load32(in + ip - 1))] = (uint32_t)(ip - 1);
        }
        free(htab);
    }
    op = emit_literals(op, in + anchor, n - anchor);

    if (level == 2)
        out[0] |= (uint8_t)(1 << 5);
    return (int)(op - out);
}

int fastlz_compress(const void* input, int length, void* output)
{
    return fastlz_compress_level(length < 65536 ? 1 : 2, input, length, output);
}

int fastlz_decompress(const void* input, int length, void* output, int maxout)
{
    const uint8_t* ip = (const uint8_t*)input;
    const uint8_t* ip_end;
    uint8_t* out = (uint8_t*)output;
    uint8_t* op = out;
    uint8_t* op_end;
    int level;
    unsigned ctrl;

    if (ip == NULL || out == NULL || length <= 0 || maxout <= 0)
        return 0;
    ip_end = ip + length;
    op_end = out + maxout;
    level = (ip[0] >> 5) + 1;
    if (level != 1 && level != 2)
        return 0;

    ctrl = *ip++ & 31; /* the first instruction is always a literal run */
    for (;;)
    {
        if (ctrl < 32)
        {
            size_t run = (size_t)ctrl + 1;
            if ((size_t)(ip_end - ip) < run || (size_t)(op_end - op) < run)
                return 0;
            memcpy(op, ip, run);
            ip += run;
            op += run;
        }
        else
        {
            size_t room = (size_t)(op_end - op);
            size_t len = (ctrl >> 5) - 1;
            size_t distance = (size_t)(ctrl & 31) << 8;
            unsigned code;

            if (len == 6)
            {
                if (level == 1)
                {
                    if (ip >= ip_end)
                        return 0;
                    len += *ip++;
                }
                else
                {
                    do
                    {
                        if (ip >= ip_end || len > room)
                            return 0;
                        code = *ip++;
                        len += code;
                    } while (code == 255);
                }
            }
            if (ip >= ip_end)
                return 0;
            code = *ip++;
            distance += code + 1;
            if (level == 2 && code == 255 && (ctrl & 31) == 31)
            {
                if (ip_end - ip < 2)
                    return 0;
                distance = (((size_t)ip[0] << 8) | ip[1]) + L2_FAR_BASE;
                ip += 2;
            }
            len += MIN_MATCH;
            if (distance > (size_t)(op - out) || len > room)
                return 0;
            if (distance >= len)
            {
                memcpy(op, op - distance, len);
                op += len;
            }
            else
            {
                /* Overlapping copy repeats the last distance bytes. */
                const uint8_t* ref = op - distance;
                size_t i;
                for (i = 0; i < len; ++i)
                    op[i] = ref[i];
                op += len;
            }
        }
        if (ip >= ip_end)
            break;
        ctrl = *ip++;
    }
    return (int)(op - out);
}
