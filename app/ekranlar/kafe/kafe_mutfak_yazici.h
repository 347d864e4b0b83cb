#pragma once

// One kitchen ticket on this computer's kitchen printer: raw ESC/POS bytes after asking the queue
// whether it can print, or one picture through the driver followed by a raw cut when cutting.
// The kitchen-ticket job kind of the print service draws a ticket here and prints it through the
// job cycle.

#include "app/ekranlar/kafe/kafe_mutfak.h"
#include "app/ekranlar/kafe/kafe_yerel.h"
#include "app/yazdirma/fis/fis_satiri.h"
#include "app/yazdirma/is_dongusu/baski_ciktisi.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// The kitchen printer, as the print service and the settings dialog's test print use it.
class KafeMutfakYazdirici {
public:
    virtual ~KafeMutfakYazdirici() = default;
    // The printer of the kitchen printer settings; empty when there is none.
    virtual QString yazici(const KafeYerelAyar &ayar) const = 0;
    // The ticket as that printer's output; throws YaziciHatasi when there is no printer or its
    // resolution cannot be read.
    virtual QCoro::Task<BaskiCiktisi> cikti(KafeMutfakFisi fis, KafeYerelAyar ayar) = 0;
    // The printer's problem as a Turkish text, or none when it looks usable. Never throws.
    virtual QCoro::Task<std::optional<QString>> sorun(KafeYerelAyar ayar) = 0;
    // Prints the ticket once with the kitchen printer settings; ends when the job was handed to
    // the printer system, throws YaziciHatasi (or the printer system's error) when it could not.
    QCoro::Task<> yazdir(KafeMutfakFisi fis, KafeYerelAyar ayar);

    static std::unique_ptr<KafeMutfakYazdirici> olustur(Kapsayici &kapsayici);
};

// The kitchen printer through the printing layer. No state; printer names reach the printer
// system only through the gateway.
class KafeWindowsMutfakYazdirici final : public KafeMutfakYazdirici {
public:
    static inline const QString kYaziciYok =
        QStringLiteral("Mutfak yazıcısı seçilmedi ve sistemde varsayılan yazıcı yok.");
    static inline const QString kBelgeAdi = QStringLiteral("Mutfak fişi");
    static inline const QString kKesmeBelgeAdi = QStringLiteral("Mutfak fişi kesme");

    QString yazici(const KafeYerelAyar &ayar) const override { return ad(ayar); }
    // Raw ESC/POS bytes, or one picture for the driver followed by a raw cut when cutting.
    QCoro::Task<BaskiCiktisi> cikti(KafeMutfakFisi fis, KafeYerelAyar ayar) override;
    QCoro::Task<std::optional<QString>> sorun(KafeYerelAyar ayar) override;

    // The kitchen printer: the trimmed name of the settings, else the default printer, else
    // empty.
    static QString ad(const KafeYerelAyar &ayar);
    // Characters on a line: 48 above 58 mm, else 32.
    static int sutunSayisi(int kagitMm) { return kagitMm > 58 ? 48 : 32; }
};

// The kitchen's lines as printer output, by the printing layer's writer and drawing.
struct KafeSatirBasici {
    static QByteArray escpos(const QList<KsFisSatiri> &satirlar, int sutun, bool kes, int kodSayfasi);
    // One black-on-white picture, the paper's width at dpi; a large line at twice the size on
    // half the columns.
    static QImage goruntu(const QList<KsFisSatiri> &satirlar, int dpi, int sutun, int kagitMm);
};

KafeMutfakYazdirici &kafeMutfakYazdiriciProvider(Kapsayici &kapsayici);

} // namespace tarvix
