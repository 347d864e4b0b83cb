#pragma once

// The logic of a channel's ad-campaign analysis tab without a window: the import, start and end
// chosen (each distinct choice its own cached read), the analysis last shown (kept while a newer
// one loads or after a failed load, dropped by a sign-in or right refusal), the decision filter
// with its chips, and the deletion of an import. It computes no figure: the texts of the tiles,
// the spend split and the import lines only format the server's.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_son_deger.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;
class SatirMesgulleri;
class YazmaKimligi;
struct SatirYaniti;

// One tile of the summary.
struct PzmKmpKutucuk {
    QString baslik{}, deger{}, alt{}, ipucu{};
    std::optional<QColor> renk{}; // the signed colour of the value, when it has one
    bool vurgu = false;
};

// One decision chip: "Tümü" first (empty key), then the decisions the products have.
struct PzmKmpCip {
    QString anahtar{}, etiket{};
    bool secili = false;
    QColor zemin{}, kenar{}, yazi{};
};

struct PzmKmpBildirim {
    QString baslik{}, alt{};
    bool hata = false;
    bool operator==(const PzmKmpBildirim &) const = default;
};

// The six tiles of the totals, in order.
QList<PzmKmpKutucuk> pzmKmpKutucuklar(const PzmKaMetrik &toplam);
// Tiles in a row for the width: floor((width + 10) / 175) within 1…6.
int pzmKmpSutunSayisi(int genislik);
// The share of the spend that went to products with ad sales, within 0…1; 0 without any spend.
double pzmKmpDagilimPayi(const PzmKampanyaAnalizi &a);
// "Dönem 01.05.2025 – 31.05.2025 · 2 rapor", empty when it has neither part.
QString pzmKmpOzetSatiri(const PzmKampanyaAnalizi &a);
// The grey line under an import's name: file, VAT, outside the filter or the share in range.
QString pzmKmpAktarimAlti(const PzmKaAktarim &a);
// A suggestion's icon colour by its type ("erken" and unknown ones neutral, white as dark).
QColor pzmKmpOneriRengi(const QString &tur);
// The decision keys by their rank (99 without one), equal ranks in the server's order.
QList<QString> pzmKmpKararSirasi(const PzmKampanyaAnalizi &a);

class PzmKampanyaDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnCokOneri = 12;

    PzmKampanyaDenetleyici(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QObject *ust = nullptr);

    const PzmKanal &kanal() const { return kanal_; }
    bool duzenleyebilir() const { return izinler_.pazaryeriDuzenle; }
    void izinlerAyarla(const PzmIzinler &izinler);

    qint64 secili() const { return anahtar_.aktarim; }
    const QString &bas() const { return anahtar_.bas; }
    const QString &bit() const { return anahtar_.bit; }
    const QString &karar() const { return karar_; }
    const PzmKampanyaAnahtari &anahtar() const { return anahtar_; }

    // The analysis on screen (also while a newer one loads or after the newest failed).
    const std::optional<PzmKampanyaAnalizi> &analiz() const { return veri_.son(); }
    // The current choice's failure, not while it loads again.
    std::exception_ptr hata() const { return veri_.hata(); }
    bool yukleniyor() const { return veri_.yukleniyor(); }
    void tekrarDene();

    // (id, label) of the import selector: all reports, each import, and "Rapor #id" for a chosen
    // import the list no longer holds.
    QList<std::pair<qint64, QString>> seciciOgeleri() const;
    void aktarimSec(qint64 id);
    // A start after the end moves the end to it; an end before the start moves the start.
    void basSec(const QString &gun);
    void bitSec(const QString &gun);
    bool filtreVar() const {
        return anahtar_.aktarim > 0 || !anahtar_.bas.isEmpty() || !anahtar_.bit.isEmpty();
    }
    // Import and both days back to all; the decision filter stays.
    void temizle();

    // Tapping a chip: its key, or no filter when it is the selected one or "Tümü" (empty).
    void kararSec(const QString &anahtar);
    QList<PzmKmpCip> cipler() const;
    QList<PzmKaUrun> gorunenUrunler() const;
    QString kararAdi(const QString &anahtar) const;

    bool siliniyor(qint64 id) const;
    // Deletes the import on the row action after sor (none: no question) and gives the toast
    // (none when nothing went). One request id per import while its outcome is open, so a press
    // again after a lost reply is the same deletion.
    QCoro::Task<PzmKmpBildirim> sil(qint64 id, std::function<QCoro::Task<bool>()> sor = {});

Q_SIGNALS:
    void guncellendi();

private:
    void izle();
    QCoro::Task<SatirYaniti> silGonder(qint64 id);

    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmIzinler izinler_;
    PzmKampanyaAnahtari anahtar_;
    QString karar_;
    PzmSonDeger<PzmKampanyaAnahtari, PzmKampanyaAnalizi> veri_;
    SatirMesgulleri *mesguller_;
    QHash<qint64, std::shared_ptr<YazmaKimligi>> silmeKimlikleri_;
};

} // namespace tarvix
