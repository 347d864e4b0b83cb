#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QString>

#include <optional>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// The client list's query: the search text and the status ("", "aktif" or "pasif"). The server
// decides the page size.
struct DjMusteriSorgusu {
    QString q;
    QString durum;

    // The status a route's "durum" opens with: "aktif" and "pasif" as they are, anything else all.
    static QString durumOku(const QString &rotadan);
    bool operator==(const DjMusteriSorgusu &) const = default;
};

// The search text of the client list, kept for the session so that it survives leaving the screen.
struct DijitalMusteriSearch {
    static constexpr bool kOturumaAit = true;
    explicit DijitalMusteriSearch(Kapsayici &) {}
    QString metin;
};
DijitalMusteriSearch &dijitalMusteriSearchProvider(Kapsayici &oturum);

// The three tiles' figures: the server's summary, or one counted from the rows on hand.
struct DjMusteriTutanak {
    qint64 toplam = 0;
    qint64 aktif = 0;
    double aylikCiro = 0;
};

// The agency's client profiles, page after page ("Daha fazla" appends the next one). A page is
// asked again from 1 for a new search or status; an answer for a query no longer shown lands
// nowhere, as does a next page asked before a reload. The last server summary stays until a first
// page brings another.
class DijitalMusterilerDenetleyici
    : public SayfaliListe<DjMusteriSorgusu, DjMusteriSayfasi, SayfaliListeModu::dahaYukle> {
    Q_OBJECT
public:
    DijitalMusterilerDenetleyici(Kapsayici &oturum, DjMusteriSorgusu sorgu, QObject *ust = nullptr);
    // Over any load (the benchmark's rows, say).
    DijitalMusterilerDenetleyici(Yukleyici yukleyici, DjMusteriSorgusu sorgu, QObject *ust = nullptr);

    void durumSec(const QString &durum);
    // The loaded rows the status filter lets through, in the server's order.
    QList<DjMusteriSatiri> gosterilenler() const;
    qsizetype yuklenenSayisi() const { return sonSayfa() ? sonSayfa()->satirlar.size() : 0; }
    qint64 toplam() const { return sonSayfa() ? sonSayfa()->toplam : 0; }
    // The pages joined so far (the rows' page, as the base keeps it).
    int sayfa() const { return sonSayfa() ? int(sonSayfa()->sayfa) : 1; }
    const std::optional<DjMusteriOzet> &sunucuOzeti() const { return ozet_; }
    // Counted only over the whole unfiltered, unsearched list once it is all on hand.
    std::optional<DjMusteriTutanak> yerelOzet() const;
    // The tiles' figures: the server's, else the local ones, else none ("—").
    std::optional<DjMusteriTutanak> ozet() const;
    // "Daha fazla (30 / 75)".
    QString dahaMetni() const;
    // The empty list's text for the query shown.
    QString bosMetni() const;

protected:
    QString aramaMetniOku(const DjMusteriSorgusu &s) const override { return s.q; }
    DjMusteriSorgusu aramayla(const DjMusteriSorgusu &s, const QString &metin) const override;
    qsizetype satirSayisi(const DjMusteriSayfasi &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const DjMusteriSayfasi &p) const override;
    bool dahaVarMi(const DjMusteriSayfasi &p) const override;
    void ekle(DjMusteriSayfasi &gosterilen, DjMusteriSayfasi &&yeni) const override;
    void ilkSayfaGeldi() override;

private:
    // Whether the newest page came empty follows every page, next ones too; ekle is the frame's
    // const hook for a joined page.
    mutable bool sonBos_ = false;
    std::optional<DjMusteriOzet> ozet_;
};

} // namespace tarvix
