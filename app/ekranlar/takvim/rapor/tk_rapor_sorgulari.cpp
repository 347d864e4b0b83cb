/*
 * Derives report queries, turns them into request filters and reads their pages through the
 * calendar client. A changed filter goes through kopya into a new query; a family hands that query
 * to its reader, which builds the filter map with harita and awaits the page. Equality and qHash
 * identify a query, so a new field belongs in kopya, harita and qHash alike. Both families reload
 * on the signal of TakvimYenile.
 */
#include "app/ekranlar/takvim/rapor/tk_rapor_sorgulari.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// An unset day becomes an empty string, both in the request and in the hash.
QString gun(const std::optional<QDate> &g) {
    return g ? g->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The query is taken by value so that it lives in the coroutine across the wait. The session is
// only pointed to and must outlive the read.
QCoro::Task<TkHatirlaticiSayfasi> hatirlaticilariOku(Kapsayici *oturum, TkHatirlaticiSorgusu s) {
    TakvimIstemci::Suzgec harita = s.harita();
    co_return co_await takvimIstemciProvider(*oturum).hatirlaticiRaporu(std::move(harita));
}

QCoro::Task<TkBildirimSayfasi> bildirimleriOku(Kapsayici *oturum, TkBildirimSorgusu s) {
    TakvimIstemci::Suzgec harita = s.harita();
    co_return co_await takvimIstemciProvider(*oturum).bildirimRaporu(std::move(harita));
}

} // namespace

// The days are optionals inside optionals: an empty outer one keeps the current day, while an
// outer one holding nullopt clears it.
TkHatirlaticiSorgusu TkHatirlaticiSorgusu::kopya(const Degisim &d) const {
    TkHatirlaticiSorgusu s = *this;
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.kanal = d.kanal.value_or(kanal);
    s.tur = d.tur.value_or(tur);
    s.aktiflik = d.aktiflik.value_or(aktiflik);
    s.boyut = d.boyut.value_or(boyut);
    // Changing a filter on page 4 therefore leads to page 1, since the old page number may not
    // exist in the new result.
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

TakvimIstemci::Suzgec TkHatirlaticiSorgusu::harita() const {
    return {{QStringLiteral("date_from"), gun(bas)}, {QStringLiteral("date_to"), gun(bit)},
            {QStringLiteral("channel"), kanal},      {QStringLiteral("event_type"), tur},
            {QStringLiteral("is_active"), aktiflik}, {QStringLiteral("page"), sayfa},
            {QStringLiteral("per_page"), boyut}};
}

bool TkHatirlaticiSorgusu::varsayilanDisi() const {
    // An empty aktiflik counts as a change too, because the default is "1".
    return bas || bit || !kanal.isEmpty() || !tur.isEmpty() || aktiflik != u"1";
}

size_t qHash(const TkHatirlaticiSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, gun(s.bas), gun(s.bit), s.kanal, s.tur, s.aktiflik, s.boyut, s.sayfa);
}

// Follows the reminder query's rules: nullopt inside a given day clears it, and the page falls
// back to 1.
TkBildirimSorgusu TkBildirimSorgusu::kopya(const Degisim &d) const {
    TkBildirimSorgusu s = *this;
    s.bas = d.bas.value_or(bas);
    s.bit = d.bit.value_or(bit);
    s.durum = d.durum.value_or(durum);
    s.kanal = d.kanal.value_or(kanal);
    s.tur = d.tur.value_or(tur);
    s.boyut = d.boyut.value_or(boyut);
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

TakvimIstemci::Suzgec TkBildirimSorgusu::harita() const {
    return {{QStringLiteral("date_from"), gun(bas)}, {QStringLiteral("date_to"), gun(bit)},
            {QStringLiteral("status"), durum},       {QStringLiteral("channel"), kanal},
            {QStringLiteral("event_type"), tur},     {QStringLiteral("page"), sayfa},
            {QStringLiteral("per_page"), boyut}};
}

bool TkBildirimSorgusu::varsayilanDisi() const {
    return bas || bit || !durum.isEmpty() || !kanal.isEmpty() || !tur.isEmpty();
}

TkBildirimSorgusu TkBildirimSorgusu::ozetAnahtari() const {
    // The status stays empty, and page and size are fixed at 0, so queries that differ only in
    // those three give equal keys.
    return TkBildirimSorgusu{.bas = bas, .bit = bit, .kanal = kanal, .tur = tur, .boyut = 0, .sayfa = 0};
}

size_t qHash(const TkBildirimSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, gun(s.bas), gun(s.bit), s.durum, s.kanal, s.tur, s.boyut, s.sayfa);
}

TkHatirlaticiRaporu::TkHatirlaticiRaporu(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](TkHatirlaticiSorgusu s) { return hatirlaticilariOku(o, std::move(s)); },
                      &ModulAktarim::okumaTekrari) {
    // With `this` as context the connection ends together with the family.
    connect(&takvimYenileProvider(oturum), &TakvimYenile::degisti, this, [this] { yenile(); });
}

TkBildirimRaporu::TkBildirimRaporu(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](TkBildirimSorgusu s) { return bildirimleriOku(o, std::move(s)); },
                      &ModulAktarim::okumaTekrari) {
    connect(&takvimYenileProvider(oturum), &TakvimYenile::degisti, this, [this] { yenile(); });
}

} // namespace tarvix
