#include "ikon_yazi_tipi.h"

#include "app/kit/dpx_metin_onbellegi.h"

#include "dpx_yazi.h"

#include "platform/ayri_cekirdek.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QResource>
#include <QStringList>

#include <mutex>

namespace tarvix {

namespace {

struct IkonAileleri {
    QString ozgur; // solid and regular share one family, told apart by weight
    QString marka;
};

QString aileYukle(const QString &yol, const QString &yedek) {
    // Handed over as data: given the path, Qt reads the file once to register it and once more
    // for its face, two copies of each font kept for the program's life; given the data, the face
    // shares it. The fonts are stored uncompressed in app.so, which is never unloaded, so the data
    // is read where it lies: only the pages a face reads come into memory, and those can be dropped.
    const QResource kaynak(yol);
    QByteArray veri;
    if (kaynak.isValid() && kaynak.compressionAlgorithm() == QResource::NoCompression)
        veri = QByteArray::fromRawData(reinterpret_cast<const char *>(kaynak.data()), kaynak.size());
    else if (kaynak.isValid())
        veri = kaynak.uncompressedData();
    const int kimlik = veri.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(veri);
    if (kimlik < 0) {
        qWarning("Icon font %s could not be loaded", qPrintable(yol));
        return yedek;
    }
    const QStringList aileler = QFontDatabase::applicationFontFamilies(kimlik);
    return aileler.isEmpty() ? yedek : aileler.constFirst();
}

const IkonAileleri &aileler() {
    static IkonAileleri aileler;
    static std::once_flag bayrak;
    std::call_once(bayrak, [] {
        const QString ozgur = QStringLiteral("Font Awesome 6 Free");
        aileler.ozgur = aileYukle(QStringLiteral(":/fontawesome/fa-solid-900.ttf"), ozgur);
        aileYukle(QStringLiteral(":/fontawesome/fa-regular-400.ttf"), ozgur);
        aileler.marka = aileYukle(QStringLiteral(":/fontawesome/fa-brands-400.ttf"),
                                  QStringLiteral("Font Awesome 6 Brands"));
    });
    return aileler;
}

std::jthread &kayitcisi() {
    static std::jthread isci;
    return isci;
}

void kayitcisiniBekle() {
    if (kayitcisi().joinable())
        kayitcisi().join();
}

} // namespace

void ikonYaziTipleriniYukle() {
    kayitcisiniBekle();
    aileler();
}

void ikonYaziTipleriniHazirla() {
    static std::once_flag bayrak;
    std::call_once(bayrak, [] {
        kayitcisi() = ayriParcacik([] { aileler(); });
        // The registration is the application's font database's: done before it goes.
        qAddPostRoutine(kayitcisiniBekle);
    });
}

QFont ikonYaziTipi(IkonStili stil, qreal boyut) {
    const IkonAileleri &a = aileler();
    QFont yazi(stil == IkonStili::Marka ? a.marka : a.ozgur);
    yazi.setWeight(stil == IkonStili::Dolu ? QFont::Black : QFont::Normal);
    yazi.setStyleStrategy(QFont::NoFontMerging);
    yazi.setHintingPreference(QFont::PreferNoHinting);
    dpxBoyutAyarla(yazi, boyut);
    return yazi;
}

QString ikon(char32_t kod) {
    const char32_t tek[] = {kod};
    return QString::fromUcs4(tek, 1);
}

void ikonCiz(QPainter &ressam, const QRectF &alan, Ikon simge, qreal boyut, const QColor &renk) {
    if (simge.bos())
        return;
    ressam.save();
    ressam.setFont(ikonYaziTipi(simge.stil, boyut));
    ressam.setPen(renk);
    ressam.drawText(alan, Qt::AlignCenter, ikon(simge.kod));
    ressam.restore();
}

void ikonCiz(QPainter &ressam, const QRectF &alan, Ikon simge, const QColor &renk,
             DpxMetinOnbellegi &onbellek) {
    if (simge.bos())
        return;
    ressam.save();
    ressam.setPen(renk);
    onbellek.ciz(ressam, alan, Qt::AlignCenter, ikon(simge.kod));
    ressam.restore();
}

} // namespace tarvix
