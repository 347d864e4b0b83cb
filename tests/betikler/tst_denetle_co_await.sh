#!/usr/bin/env bash
# The co_await check: it must find every planted temporary (with its line), pass clean code that
# looks alike, and pass the project's own tree.
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
betik="$1"
gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }

cat >"$gecici/kotu.cpp" <<'KOD'
QCoro::Task<> a(HttpClient &client) {
    const HttpYanit yanit = co_await client.gonder({.yol = QStringLiteral("/menu")});
    co_await client.gonder(
        HttpIstek{.yontem = "POST",
                  .yol = QStringLiteral("/yaz")});
    co_await QCoro::sleepFor(std::chrono::milliseconds{5});
    co_await bekle(nesne, [this] { return hazir(); });
    co_return co_await [](int x) -> QCoro::Task<int> { co_return x; }(1);
    co_await client.gonder({});
}
KOD
# Line of each finding in kotu.cpp: one per planted temporary.
beklenen="2 4 6 7 8 9"

cat >"$gecici/temiz.cpp" <<'KOD'
// co_await client.gonder({.yol = "/yorumda"}) is only a comment.
/* co_await f({1});
   co_await [] {}; */
QCoro::Task<> b(HttpClient &client, QList<HttpIstek> istekler) {
    HttpIstek istek{.yol = QStringLiteral("/menu")};
    const HttpYanit yanit = co_await client.gonder(std::move(istek));
    const QString metin = "co_await f({})";
    const auto ham = R"x(co_await g({.a = 1}))x";
    const char ac = '{';
    const int bin = 1'000;
    auto [a, b] = co_await ikili();
    co_await client.gonder(istekler[0]);
    if (co_await hazirMi()) {
        kaydet({.a = 1});
    }
    for (const auto &k : co_await liste()) { kullan({k}); }
    co_await f(); g({});
    const auto cagri = [&] { return f({}); };
}
KOD

cikti="$("$betik" "$gecici/kotu.cpp" 2>/dev/null)"
kod=$?
[ "$kod" -eq 1 ] || basarisiz "kotu.cpp için çıkış kodu $kod, 1 bekleniyordu"
bulunan="$(printf '%s\n' "$cikti" | sed -n 's/^.*kotu\.cpp:\([0-9]*\):.*/\1/p' | tr '\n' ' ' | sed 's/ $//')"
[ "$bulunan" = "$beklenen" ] || basarisiz "kotu.cpp satırları '$bulunan', '$beklenen' bekleniyordu"
printf '%s\n' "$cikti" | grep >/dev/null "kotu.cpp:4: .*co_await 3. satırda" ||
    basarisiz "çok satırlı ifade co_await satırını söylemiyor: $cikti"

cikti="$("$betik" "$gecici/temiz.cpp" 2>&1)"
kod=$?
[ "$kod" -eq 0 ] || basarisiz "temiz.cpp için çıkış kodu $kod: $cikti"

# A folder is searched through; the planted file is found there as well.
"$betik" "$gecici" >/dev/null 2>&1
[ $? -eq 1 ] || basarisiz "klasör taramasında sorun bulunmadı"

"$betik" "$gecici/yok.cpp" >/dev/null 2>&1
[ $? -eq 2 ] || basarisiz "olmayan dosya 2 ile bitmedi"

cikti="$("$betik" 2>&1)"
kod=$?
[ "$kod" -eq 0 ] || basarisiz "projenin kendi kodu temiz değil: $cikti"

exit $hata
