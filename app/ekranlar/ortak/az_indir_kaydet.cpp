/*
 * Downloads a file into memory, asks where to put it and writes it there. The place comes from a
 * replaceable question, with the system's save dialog as the ready-made one. An empty result means
 * nothing was saved because the user cancelled or the asking widget went away; a failed write
 * throws.
 */
#include "app/ekranlar/ortak/az_indir_kaydet.h"

#include "app/kit/dpx_dosya_klasoru.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>

namespace tarvix {

KayitYeriSorusu sistemKayitYeriSorusu() {
    return [](QWidget *baglam, const QString &onerilenAd) -> std::optional<QString> {
        const QString yol = QFileDialog::getSaveFileName(baglam, QStringLiteral("Dosyayı kaydet"),
                                                         QDir(dpxDosyaKlasoru()).filePath(onerilenAd));
        if (yol.isEmpty())
            return std::nullopt;
        // Reached only after a choice, so cancelling leaves the remembered folder alone.
        dpxDosyaKlasorunuHatirla(yol);
        return yol;
    };
}

QCoro::Task<std::optional<QString>> azIndirVeKaydet(AzIstemci &istemci, QString yol, AzSorgu sorgu,
                                                    QString onerilenAd, QWidget *baglam,
                                                    KayitYeriSorusu soru) {
    QPointer<QWidget> baglamGuard(baglam);
    // Noted before the wait, because afterwards a null guard alone could not tell a destroyed
    // widget from none given.
    const bool baglamli = baglam != nullptr;
    const QByteArray bayt = co_await istemci.indir(std::move(yol), std::move(sorgu));
    // The screen that asked has gone: nobody is there to choose a place.
    if (baglamli && !baglamGuard)
        co_return std::nullopt;
    // The place is asked for only once the server has made the file.
    const std::optional<QString> hedef = soru(baglamGuard, onerilenAd);
    if (!hedef)
        co_return std::nullopt;
    QSaveFile dosya(*hedef);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
    // write leaves an existing file as it was.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit())
        throw ApiException(QStringLiteral("Dosya kaydedilemedi: ") + dosya.errorString(), std::nullopt,
                           ApiErrorKind::unknown);
    co_return hedef;
}

} // namespace tarvix
