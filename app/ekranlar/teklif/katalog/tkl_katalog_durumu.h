#pragma once

// The catalogue picker's state without a widget, on the paged list's whole-list mode: the search
// text and source, the 300 ms pause after typing, the newest search's answer or failure (an older
// search that answers late changes nothing, and the list shown stays while the next one runs or
// after it failed), and the adds running and made. Adding is the caller's pick callback; this
// never writes. The pause is a timer of the picker's own, which its tests end by hand.

#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/teklif/katalog/teklif_katalog.h"

#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

// One search of the catalogue: the text (trimmed) over one source.
struct TklKatalogSorgusu {
    QString q;
    QString kaynak = QStringLiteral("hepsi");
    bool operator==(const TklKatalogSorgusu &) const = default;
};

class TklKatalogDurumu : public SayfaliListe<TklKatalogSorgusu, TeklifKatalogSonucu, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    using Temel = SayfaliListe<TklKatalogSorgusu, TeklifKatalogSonucu, SayfaliListeModu::tumu>;
    static constexpr int kBekleme = 300; // ms without a change before a typed search goes

    using Arama = std::function<QCoro::Task<TeklifKatalogSonucu>(QString arama, QString kaynak)>;
    // true when a line was added; never expected to throw.
    using Secim = std::function<QCoro::Task<bool>(TeklifKatalogOgesi oge)>;

    TklKatalogDurumu(Arama arama, Secim secim, QObject *ust = nullptr);
    ~TklKatalogDurumu() override;

    const QString &metin() const { return metin_; }
    const QString &kaynak() const { return sorgu().kaynak; }
    // Steps with every search sent: a new number is a new answer to draw from the top.
    int istekSayaci() const { return nesil(); }
    const std::optional<TeklifKatalogSonucu> &sonuc() const { return sonSayfa(); }
    bool eklendi(const TeklifKatalogOgesi &o) const { return eklenenler_.contains(o.anahtar()); }
    bool ekleniyor(const TeklifKatalogOgesi &o) const { return eklenenlerSuruyor_.contains(o.anahtar()); }
    // The pause's timer, and what its end does (tests end the pause by hand).
    QTimer *zamanlayici() const { return zamanlayici_; }
    void beklemeBitti();

    // The search text changed: the search goes after the pause, once.
    void _yazildi(const QString &metin);
    // Enter: the text as it stands, at once (the same search again included).
    void hemenAra();
    // Another source: stored, and searched at once.
    void kaynakSec(const QString &kaynak);
    // One add per click; a second click on the same item while its add runs is ignored.
    QCoro::Task<> _ekle(TeklifKatalogOgesi oge);
    // Closing: the pause is stopped and answers or adds that finish later change nothing.
    void kapat();
    bool kapandi() const { return kapandi_; }

    // The grey note of the answer's flags; empty without any.
    QString notMetni() const;

protected:
    qsizetype satirSayisi(const TeklifKatalogSonucu &s) const override { return s.ogeler.size(); }

private:
    void ara(TklKatalogSorgusu sorgu);

    Secim secim_;
    QTimer *zamanlayici_;
    bool aramaVar_ = false;
    QString metin_;
    bool kapandi_ = false;
    QSet<QString> eklenenler_;
    QSet<QString> eklenenlerSuruyor_;
};

} // namespace tarvix
