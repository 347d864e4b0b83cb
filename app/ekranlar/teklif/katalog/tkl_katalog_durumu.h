#pragma once

// The catalogue picker's state without a widget: the search text and source, the 300 ms pause
// after typing, the newest search's answer or failure (an older search that answers late changes
// nothing), and the adds running and made. Adding is the caller's pick callback; this never writes.

#include "app/ekranlar/teklif/katalog/teklif_katalog.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class TklKatalogDurumu : public QObject {
    Q_OBJECT
public:
    static constexpr int kBekleme = 300; // ms without a change before a typed search goes

    using Arama = std::function<QCoro::Task<TeklifKatalogSonucu>(QString arama, QString kaynak)>;
    // true when a line was added; never expected to throw.
    using Secim = std::function<QCoro::Task<bool>(TeklifKatalogOgesi oge)>;

    TklKatalogDurumu(Arama arama, Secim secim, QObject *ust = nullptr);
    ~TklKatalogDurumu() override;

    const QString &metin() const { return metin_; }
    const QString &kaynak() const { return kaynak_; }
    int istekSayaci() const { return sayac_; }
    const std::optional<TeklifKatalogSonucu> &sonuc() const { return sonuc_; }
    std::exception_ptr hata() const { return hata_; }
    bool mesgul() const { return mesgul_; }
    bool eklendi(const TeklifKatalogOgesi &o) const { return eklenenler_.contains(o.anahtar()); }
    bool ekleniyor(const TeklifKatalogOgesi &o) const { return eklenenlerSuruyor_.contains(o.anahtar()); }
    // The pause's timer, and what its end does (tests end the pause by hand).
    QTimer *zamanlayici() const { return zamanlayici_; }
    void beklemeBitti();

    // The search text changed: the search goes after the pause, once.
    void _yazildi(const QString &metin);
    // Enter: at once (a pause still running may send one more).
    void hemenAra();
    // Another source: stored, and searched at once.
    void kaynakSec(const QString &kaynak);
    QCoro::Task<> _getir();
    // One add per click; a second click on the same item while its add runs is ignored.
    QCoro::Task<> _ekle(TeklifKatalogOgesi oge);
    // Closing: the pause is stopped and answers or adds that finish later change nothing.
    void kapat();
    bool kapandi() const { return kapandi_; }

    // The grey note of the answer's flags; empty without any.
    QString notMetni() const;

Q_SIGNALS:
    void degisti();

private:
    Arama arama_;
    Secim secim_;
    QTimer *zamanlayici_ = nullptr;
    QString metin_;
    QString kaynak_ = QStringLiteral("hepsi");
    int sayac_ = 0;
    std::optional<TeklifKatalogSonucu> sonuc_;
    std::exception_ptr hata_;
    bool mesgul_ = false;
    bool kapandi_ = false;
    QSet<QString> eklenenler_;
    QSet<QString> eklenenlerSuruyor_;
};

} // namespace tarvix
