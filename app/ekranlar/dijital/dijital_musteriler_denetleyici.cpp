/*
 * Keeps the client list with its search, state filter and totals on top of the paging base
 * SayfaliListe. A query goes to the loader, the first page sets up sonBos_ and the summary, and
 * ekle() merges further pages into the one shown. The totals come from the server's summary when
 * there is one and are otherwise counted from the rows, provided these are the whole unfiltered
 * list.
 */
#include "app/ekranlar/dijital/dijital_musteriler_denetleyici.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QSet>

namespace tarvix {

// Only the two exact lower-case words pass: " aktif " gives "aktif", while "Aktif" or anything
// else gives the empty text, meaning no filter.
QString DjMusteriSorgusu::durumOku(const QString &rotadan) {
    const QString d = rotadan.trimmed();
    return (d == u"aktif" || d == u"pasif") ? d : QString();
}

DijitalMusteriSearch &dijitalMusteriSearchProvider(Kapsayici &oturum) {
    return oturum.al<DijitalMusteriSearch>();
}

// The loader holds a pointer to the session's client, so the session has to outlive this
// controller.
DijitalMusterilerDenetleyici::DijitalMusterilerDenetleyici(Kapsayici &oturum, DjMusteriSorgusu sorgu,
                                                           QObject *ust)
    : DijitalMusterilerDenetleyici(
          [istemci = &dijitalIstemciProvider(oturum)](DjMusteriSorgusu s, int sayfa) {
              return istemci->musteriler(s.q, sayfa, s.durum);
          },
          std::move(sorgu), ust) {}

DijitalMusterilerDenetleyici::DijitalMusterilerDenetleyici(Yukleyici yukleyici, DjMusteriSorgusu sorgu,
                                                           QObject *ust)
    : SayfaliListe(std::move(yukleyici), std::move(sorgu), ust) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
}

void DijitalMusterilerDenetleyici::durumSec(const QString &durum) {
    // Starts from the current query, so the search text stays when the state changes.
    DjMusteriSorgusu s = sorgu();
    s.durum = durum;
    filtrele(s);
}

DjMusteriSorgusu DijitalMusterilerDenetleyici::aramayla(const DjMusteriSorgusu &s,
                                                        const QString &metin) const {
    DjMusteriSorgusu t = s;
    // Trimmed, so a space typed at either end does not make a different query.
    t.q = metin.trimmed();
    return t;
}

QList<qint64> DijitalMusterilerDenetleyici::kimlikler(const DjMusteriSayfasi &p) const {
    QList<qint64> l;
    l.reserve(p.satirlar.size());
    for (const DjMusteriSatiri &s : p.satirlar)
        l << s.id;
    return l;
}

bool DijitalMusterilerDenetleyici::dahaVarMi(const DjMusteriSayfasi &p) const {
    // A page that came back empty ends the list even when the total promises more.
    return !sonBos_ && p.satirlar.size() < p.toplam;
}

void DijitalMusterilerDenetleyici::ekle(DjMusteriSayfasi &gosterilen, DjMusteriSayfasi &&yeni) const {
    // The rows shown are one more page long, whatever number the server gave the new one.
    ++gosterilen.sayfa;
    // Judged by what arrived, not by what was added: a page holding only known rows does not end
    // the list.
    sonBos_ = yeni.satirlar.isEmpty();
    // Rows can move between pages when the list changes on the server, so known ids are skipped:
    // 1, 2, 3 shown and 3, 4 arriving give 1, 2, 3, 4.
    QSet<qint64> olan;
    for (const DjMusteriSatiri &s : gosterilen.satirlar)
        olan.insert(s.id);
    for (DjMusteriSatiri &s : yeni.satirlar) {
        if (!olan.contains(s.id)) {
            olan.insert(s.id);
            gosterilen.satirlar.append(std::move(s));
        }
    }
    gosterilen.toplam = yeni.toplam;
}

void DijitalMusterilerDenetleyici::ilkSayfaGeldi() {
    // A new first page decides afresh whether there is more, so an empty page from the query
    // before has no lasting effect.
    sonBos_ = sonSayfa()->satirlar.isEmpty();
    // A page without a summary leaves the earlier one standing.
    if (sonSayfa()->ozet.var)
        ozet_ = sonSayfa()->ozet;
}

QList<DjMusteriSatiri> DijitalMusterilerDenetleyici::gosterilenler() const {
    if (!sonSayfa())
        return {};
    // The state is checked on the rows again, so loaded rows of another state stay out of view.
    const QString durum = sorgu().durum;
    if (durum.isEmpty())
        return sonSayfa()->satirlar;
    QList<DjMusteriSatiri> l;
    for (const DjMusteriSatiri &s : sonSayfa()->satirlar) {
        if (s.durum == durum)
            l << s;
    }
    return l;
}

std::optional<DjMusteriTutanak> DijitalMusterilerDenetleyici::yerelOzet() const {
    // Counting rows is right only when they are the complete list, so a search, a state filter, a
    // running load or further pages rule it out.
    if (ozet_ || !sorgu().q.trimmed().isEmpty() || !sorgu().durum.isEmpty() || yukleniyor() || dahaVar() ||
        !sonSayfa())
        return std::nullopt;
    if (yuklemeHatasi() && sonSayfa()->satirlar.isEmpty())
        return std::nullopt;
    DjMusteriTutanak t;
    t.toplam = sonSayfa()->satirlar.size();
    for (const DjMusteriSatiri &s : sonSayfa()->satirlar) {
        // Passive clients count in the total only: active fees of 1000 and 500 and a passive one
        // of 700 give 3 clients, 2 active and 1500.
        if (s.durum == u"aktif") {
            ++t.aktif;
            t.aylikCiro += s.aylikUcret;
        }
    }
    return t;
}

std::optional<DjMusteriTutanak> DijitalMusterilerDenetleyici::ozet() const {
    if (ozet_)
        return DjMusteriTutanak{ozet_->toplam, ozet_->aktif, ozet_->aylikCiro};
    return yerelOzet();
}

QString DijitalMusterilerDenetleyici::dahaMetni() const {
    return QStringLiteral("Daha fazla (%1 / %2)").arg(yuklenenSayisi()).arg(toplam());
}

QString DijitalMusterilerDenetleyici::bosMetni() const {
    // The search text goes first, so with both a search and a state set the message names the
    // search.
    if (const QString q = sorgu().q.trimmed(); !q.isEmpty())
        return QStringLiteral("“") + q + QStringLiteral("” ile eşleşen müşteri yok.");
    if (sorgu().durum == u"aktif")
        return QStringLiteral("Aktif müşteri profili yok.");
    if (sorgu().durum == u"pasif")
        return QStringLiteral("Pasif müşteri profili yok.");
    return QStringLiteral(
        "Henüz dijital hizmet verilen müşteri yok.\n\"Yeni Müşteri\" ile ilk profili açın.");
}

} // namespace tarvix
