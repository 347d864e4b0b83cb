#pragma once

// The receipt printer of this computer, shared by the till and the cafe.

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// The outcome of one print: both none means printed.
struct KsBaskiSonucu {
    std::optional<QString> hata;
    std::optional<QString> uyari;

    // "!" and the error, else "!" and the warning, else basariMetni: the screens' status line.
    QString durum(const QString &basariMetni) const;
};

// The receipt printer of this computer.
class KasaFisYazdirici {
public:
    virtual ~KasaFisYazdirici() = default;
    // A warning, or none; throws YaziciHatasi (or anything else) on failure.
    virtual QCoro::Task<std::optional<QString>> yazdir(KasaFis fis, KasaAyar ayar) = 0;
    // The installed printers' names, the default first; empty on any failure.
    virtual QStringList yazicilar() = 0;

    static std::unique_ptr<KasaFisYazdirici> olustur(Kapsayici &kapsayici);
};

// Prints through the printing layer: raw ESC/POS bytes ("escpos") after asking the queue whether
// it can print, or a drawn picture through the driver ("surucu") followed by a raw cut job. The
// three steps are parameters, so tests can put their own in.
class KasaWindowsYazdirici final : public KasaFisYazdirici {
public:
    using DurumSorunu = std::function<QCoro::Task<std::optional<QString>>(QString yazici)>;
    using HamGonder = std::function<QCoro::Task<>(QString yazici, QByteArray bytes, QString belgeAdi)>;
    using SurucuBaski = std::function<QCoro::Task<>(QString yazici, KasaFis fis, int kagitMm, int sutun)>;

    explicit KasaWindowsYazdirici(DurumSorunu durumSorunu = {}, HamGonder hamGonder = {},
                                  SurucuBaski surucuBaski = {});

    QCoro::Task<std::optional<QString>> yazdir(KasaFis fis, KasaAyar ayar) override;
    QStringList yazicilar() override;

    // The driver path: the receipt drawn at the printer's resolution, one page of the paper's
    // width and the picture's height.
    static QCoro::Task<> gdiBas(QString yazici, KasaFis fis, int kagitMm, int sutun);
    // Columns for a paper width: 48 above 58 mm, else 32.
    static int sutunSayisi(int kagitMm) { return kagitMm > 58 ? 48 : 32; }

private:
    DurumSorunu durumSorunu_;
    HamGonder hamGonder_;
    SurucuBaski surucuBaski_;
};

KasaFisYazdirici &kasaYazdiriciProvider(Kapsayici &kapsayici);

// Prints the receipt on this computer's receipt printer with these settings (the till's own or the
// cafe's receipt printer); never throws: the outcome comes as text for the screen.
QCoro::Task<KsBaskiSonucu> ksFisYazdir(Kapsayici &ref, KasaFis fis, KasaAyar ayar);

} // namespace tarvix
