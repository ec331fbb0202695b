/*
 * FastLZ block codec, levels 1 and 2. See fastlz.h for the block layout.
 *
 * The compressor is a greedy single-probe hash matcher that extends matches a
 * word at a time and indexes only the first and last two positions of a match;
 * it never emits an instruction that costs more than the literals it replaces,
 * so its output stays within the documented bound, and every block it writes
 * ends with a literal run. A large input is matched as two stretches side by
 * side, each into its own part of the output. The decompressor checks every read
 * against the end of the input and every write against maxout before it
 * touches a byte.
 */
#include "fastlz.h"

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define HASH_LOG 14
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

#if defined(__GNUC__)
#define ALWAYS_INLINE static inline __attribute__((always_inline))
#define LIKELY(x) __builtin_expect(!!(x), 1)
#else
#define ALWAYS_INLINE static inline
#define LIKELY(x) (x)
#endif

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

ALWAYS_INLINE uint8_t* emit_match(uint8_t* op, const int level, size_t len, size_t distance)
{
    const size_t code = distance - 1;

    if (level == 1 || distance <= L2_NEAR_DISTANCE)
    {
        if (LIKELY(len < 9))
        {
            op[0] = (uint8_t)(((len - 2) << 5) | (code >> 8));
            op[1] = (uint8_t)code;
            return op + 2;
        }
        *op++ = (uint8_t)((7 << 5) | (code >> 8));
        op = emit_length_tail(op, level, len);
        *op++ = (uint8_t)code;
    }
    else
    {
        size_t far = distance - L2_FAR_BASE;
        *op++ = (uint8_t)((len < 9 ? (len - 2) << 5 : 7 << 5) | 31);
        if (len >= 9)
            op = emit_length_tail(op, level, len);
        *op++ = 255;
        *op++ = (uint8_t)(far >> 8);
        *op++ = (uint8_t)(far & 255);
    }
    return op;
}

/* A stretch of the input being matched into output of its own. Its matches may refer
 * to any earlier byte of the whole input but cover no byte at or past match_end;
 * hashing reads four bytes, so no position past scan_end is hashed. */
struct lane
{
    uint8_t* op;
    uint32_t* htab;
    size_t ip, anchor, match_end, scan_end, fast_end;
};

ALWAYS_INLINE void index_position(const struct lane* l, const uint8_t* in, size_t p)
{
    if (p <= l->scan_end)
        l->htab[hash3(load32(in + p))] = (uint32_t)p;
}

/* Writes the match at the lane's position and moves past it. */
ALWAYS_INLINE void emit_lane_match(struct lane* l, const int level, const uint8_t* in, size_t len,
                                   size_t distance)
{
    const size_t ip = l->ip;
    if (ip != l->anchor)
        l->op = emit_literals(l->op, in + l->anchor, ip - l->anchor);
    l->op = emit_match(l->op, level, len, distance);
    l->ip = l->anchor = ip + len;
}

/* One position of the lane, every read bounds-checked. */
ALWAYS_INLINE void lane_step(struct lane* l, const int level, const uint8_t* in)
{
    const size_t max_distance = level == 1 ? L1_MAX_DISTANCE : L2_MAX_DISTANCE;
    const size_t ip = l->ip;
    const uint32_t v = load32(in + ip);
    const uint32_t h = hash3(v);
    const size_t cand = l->htab[h];
    const size_t distance = ip - cand;
    size_t len, limit = l->match_end - ip;

    l->htab[h] = (uint32_t)ip;
    if (level == 1 && limit > L1_MAX_MATCH)
        limit = L1_MAX_MATCH;
    /* distance 0 is a slot never written; a stale candidate fails the byte check. */
    if (distance - 1 >= max_distance || limit < MIN_MATCH || !same3(load32(in + cand), v))
    {
        l->ip = ip + 1;
        return;
    }
    len = MIN_MATCH + match_length(in + cand + MIN_MATCH, in + ip + MIN_MATCH, limit - MIN_MATCH);
    if (level == 2 && distance > L2_NEAR_DISTANCE && len < L2_FAR_MIN_MATCH)
    {
        l->ip = ip + 1;
        return;
    }
    emit_lane_match(l, level, in, len, distance);
    /* Only the match's last two positions are indexed, so that data just behind it can
     * be found without hashing every covered byte. */
    index_position(l, in, ip + len - 2);
    index_position(l, in, ip + len - 1);
}

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
/* One position of the lane's fast part, at least 16 bytes before its end: the first
 * word at the position and at its candidate gives both the three-byte check and,
 * mostly, the match's length. */
ALWAYS_INLINE void lane_fast_step(struct lane* l, const int level, const uint8_t* in)
{
    const size_t max_distance = level == 1 ? L1_MAX_DISTANCE : L2_MAX_DISTANCE;
    const size_t ip = l->ip;
    const uint64_t w = load64(in + ip);
    const uint32_t h = hash3((uint32_t)w);
    const size_t cand = l->htab[h];
    const size_t distance = ip - cand;
    const uint64_t diff = w ^ load64(in + cand);
    size_t len;

    l->htab[h] = (uint32_t)ip;
    if (distance - 1 >= max_distance || (diff & 0xffffffu) != 0)
    {
        l->ip = ip + 1;
        return;
    }
    if (LIKELY(diff != 0))
        len = (size_t)__builtin_ctzll(diff) >> 3;
    else
    {
        size_t limit = l->match_end - ip;
        if (level == 1 && limit > L1_MAX_MATCH)
            limit = L1_MAX_MATCH;
        len = 8 + match_length(in + cand + 8, in + ip + 8, limit - 8);
    }
    if (level == 2 && distance > L2_NEAR_DISTANCE && len < L2_FAR_MIN_MATCH)
    {
        l->ip = ip + 1;
        return;
    }
    emit_lane_match(l, level, in, len, distance);
    /* The match's first two positions as well as its last two: on short rows of
     * numbers they find more than a table twice the size. */
    {
        const uint64_t first = load64(in + ip + 1);
        l->htab[hash3((uint32_t)first)] = (uint32_t)(ip + 1);
        l->htab[hash3((uint32_t)(first >> 8))] = (uint32_t)(ip + 2);
    }
    if (LIKELY(ip + len + 2 <= l->scan_end))
    {
        const uint64_t last = load64(in + ip + len - 2);
        l->htab[hash3((uint32_t)last)] = (uint32_t)(ip + len - 2);
        l->htab[hash3((uint32_t)(last >> 8))] = (uint32_t)(ip + len - 1);
    }
    else
    {
        index_position(l, in, ip + len - 2);
        index_position(l, in, ip + len - 1);
    }
}
#define FAST_STEP_MARGIN 16
#else
#define lane_fast_step lane_step
#define FAST_STEP_MARGIN 0
#endif

/* Starts a lane on the stretch [from, to), its table filled with the window before it. */
static uint8_t* lane_start(struct lane* l, const uint8_t* in, size_t from, size_t to, size_t match_end,
                           size_t n, uint8_t* op, uint32_t* htab)
{
    size_t p;
    l->op = op;
    l->htab = htab;
    l->ip = l->anchor = from;
    l->match_end = match_end;
    l->scan_end = n - 4;
    l->fast_end = match_end > from + FAST_STEP_MARGIN ? match_end - FAST_STEP_MARGIN : from;
    for (p = from > L1_MAX_DISTANCE ? from - L1_MAX_DISTANCE : 0; p < from; ++p)
        htab[hash3(load32(in + p))] = (uint32_t)p;
    /* The lane's output stays within its stretch's literal bound. */
    return op + (to - from) + (to - from) / MAX_LITERAL_RUN + 2;
}

/* Matches the rest of the lane and writes its last literals; returns its output's end. */
ALWAYS_INLINE uint8_t* lane_end(struct lane* l, const int level, const uint8_t* in, size_t to)
{
    const size_t last = l->match_end - 1 < l->scan_end ? l->match_end - 1 : l->scan_end;
    while (l->ip < l->fast_end)
        lane_fast_step(l, level, in);
    while (l->ip <= last)
        lane_step(l, level, in);
    return emit_literals(l->op, in + l->anchor, to - l->anchor);
}

/* Inputs from this size on are matched as two stretches side by side: a position's
 * table look-up waits on the match before it, and two such chains keep the processor
 * busy where one leaves it waiting. The second stretch starts with the window before it
 * indexed, so the split costs next to nothing in size. */
#define TWO_LANES_MIN_INPUT 131072

/* The matcher for one level, a constant where it is inlined. */
ALWAYS_INLINE uint8_t* compress_block(const int level, const uint8_t* in, size_t n, uint8_t* out,
                                      uint32_t* htab)
{
    struct lane a, b;
    size_t mid;
    uint8_t *bout, *aend, *bend;

    if (n < TWO_LANES_MIN_INPUT)
    {
        lane_start(&a, in, 0, n, n - TAIL_LITERALS, n, out, htab);
        return lane_end(&a, level, in, n);
    }
    mid = n / 2;
    bout = lane_start(&a, in, 0, mid, mid, n, out, htab);
    lane_start(&b, in, mid, n, n - TAIL_LITERALS, n, bout, htab + HASH_SIZE);
    while (a.ip < a.fast_end && b.ip < b.fast_end)
    {
        lane_fast_step(&a, level, in);
        lane_fast_step(&b, level, in);
    }
    aend = lane_end(&a, level, in, mid);
    bend = lane_end(&b, level, in, n);
    memmove(aend, bout, (size_t)(bend - bout));
    return aend + (bend - bout);
}

int fastlz_compress_level(int level, const void* input, int length, void* output)
{
    const uint8_t* in = (const uint8_t*)input;
    uint8_t* out = (uint8_t*)output;
    uint8_t* op = out;
    size_t n;

    if ((level != 1 && level != 2) || length <= 0 || in == NULL || out == NULL)
        return 0;
    n = (size_t)length;
    if (n >= 4 + TAIL_LITERALS)
    {
        /* Slots start at position 0: a stale candidate only fails the byte check. Too
         * large for the stack. */
        uint32_t* htab =
            (uint32_t*)calloc(n >= TWO_LANES_MIN_INPUT ? 2 * HASH_SIZE : HASH_SIZE, sizeof(uint32_t));
        if (htab == NULL)
            return 0;
        op = level == 1 ? compress_block(1, in, n, out, htab) : compress_block(2, in, n, out, htab);
        free(htab);
    }
    else
        op = emit_literals(op, in, n);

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
