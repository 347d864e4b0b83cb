/*
 * Keeps the current printing setting in memory and mirrors it to a JSON file. The constructor
 * loads the file and supplies a missing installation id; later changes go through ayarla, which
 * updates memory, emits the signal and then waits for kaydet. kaydet serialises on the calling
 * thread and hands the bytes to the single-threaded pool, where dosyayaYaz replaces the file. The
 * device key is derived from the id held in memory, so it does not depend on a write having
 * finished.
 */
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/ozel_klasor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <stdexcept>

namespace tarvix {

namespace {

void log(const QString &mesaj) {
    qDebug().noquote() << QStringLiteral("[etiket-yazici] ") + mesaj;
}

// Runs on the writer thread. The error text when the file could not be replaced, else empty.
QString dosyayaYaz(const QString &yol, const QByteArray &icerik) {
    const QString klasor = QFileInfo(yol).absolutePath();
    // The folder must be ready first, because QSaveFile creates its temporary file beside the
    // target.
    if (!ozelKlasoruHazirla(klasor))
        return QStringLiteral("klasör hazırlanamadı: %1").arg(klasor);
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return dosya.errorString();
    // The setting holds this computer's device key: for this user's eyes only.
    if (!dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || dosya.write(icerik) != icerik.size()) {
        const QString hata = dosya.errorString();
        dosya.cancelWriting();
        // An empty result means success to kaydet, so a failure without a text of its own gets a
        // fallback here.
        return hata.isEmpty() ? QStringLiteral("yazılamadı") : hata;
    }
    // Only the commit renames the temporary file over the old one; every earlier return leaves the
    // previous setting in place.
    if (!dosya.commit())
        return dosya.errorString();
    return {};
}

} // namespace

std::unique_ptr<YerelBaskiAyariNotifier> YerelBaskiAyariNotifier::olustur(Kapsayici &) {
    return std::make_unique<YerelBaskiAyariNotifier>(uygulamaVeriKlasoru());
}

YerelBaskiAyariNotifier::YerelBaskiAyariNotifier(QString klasor, QObject *ust)
    : QObject(ust), dosyaYolu_(QDir(klasor).filePath(QString::fromLatin1(kDosyaAdi))) {
    // Set before the first kaydet call below, which already queues a write on this pool.
    yazmaKuyrugu_.setMaxThreadCount(1);
    ayar_ = oku();
    if (ayar_.kurulumId().isEmpty()) {
        ayar_ = ayar_.copyWith({}, {}, {}, yeniGuid());
        // The id is in use from now on; a failed write is only logged and tried again with the
        // next change.
        kaydet(ayar_).then([] {}, [](const std::exception &) {});
    }
}

YerelBaskiAyariNotifier::~YerelBaskiAyariNotifier() {
    // Lets writes still queued finish, so a change made just before shutdown reaches the disk.
    yazmaKuyrugu_.waitForDone();
}

// A missing, unreadable or malformed file gives the default setting, whose empty id makes the
// constructor generate one.
YerelBaskiAyari YerelBaskiAyariNotifier::oku() const {
    QFile dosya(dosyaYolu_);
    if (!dosya.exists())
        return {};
    if (!dosya.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("ayar dosyası okunamadı: ") + dosya.errorString());
        return {};
    }
    const QByteArray icerik = dosya.readAll();
    const Json j = jsonOku(std::string_view(icerik.constData(), size_t(icerik.size())));
    // The parser reports malformed text through a discarded value, which has to be caught before
    // the object is read.
    if (j.is_discarded()) {
        log(QStringLiteral("ayar dosyası okunamadı: geçersiz JSON"));
        return {};
    }
    return YerelBaskiAyari::json(j);
}

QCoro::Task<> YerelBaskiAyariNotifier::ayarla(std::optional<bool> aktif, std::optional<int> kopya,
                                              std::optional<QString> yazici) {
    const YerelBaskiAyari yeni = ayar_.copyWith(aktif, yazici, kopya);
    // The comparison sees normalised values: asking for 5 copies when 3 are set, or for the same
    // printer name with spaces around it, counts as no change.
    if (yeni == ayar_)
        co_return;
    // Memory is updated before the signal, so a slot that calls deger() sees the new values, and a
    // change made while the write is pending builds on them.
    ayar_ = yeni;
    Q_EMIT degisti(ayar_);
    co_await kaydet(yeni);
}

QCoro::Task<> YerelBaskiAyariNotifier::kaydet(YerelBaskiAyari ayar) {
    // The text is made before the coroutine suspends, so the worker thread gets its own bytes and
    // never touches ayar_.
    const QByteArray icerik = QByteArray::fromStdString(ayar.toJson().dump(2));
    QFuture<QString> gelecek = QtConcurrent::run(&yazmaKuyrugu_, dosyayaYaz, dosyaYolu_, icerik);
    const QString hata = co_await gelecek;
    if (!hata.isEmpty()) {
        log(QStringLiteral("ayar dosyası yazılamadı: ") + hata);
        throw std::runtime_error(QStringLiteral("ayar dosyası yazılamadı: %1").arg(hata).toStdString());
    }
}

QString YerelBaskiAyariNotifier::yeniGuid() {
    quint32 kelimeler[4];
    QRandomGenerator::system()->fillRange(kelimeler);
    auto *b = reinterpret_cast<uchar *>(kelimeler);
    // Sets the version and variant bits: the high half of byte 6 becomes 4 (0xE7 turns into 0x47),
    // and the top two bits of byte 8 become 10 (0xE7 turns into 0xA7).
    b[6] = uchar((b[6] & 0x0F) | 0x40);
    b[8] = uchar((b[8] & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(b), 16).toHex());
    // The 32 lower-case digits are cut at 8, 12, 16 and 20, the form guidMi accepts, so the id
    // survives the next load.
    return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) + u'-' +
           hex.mid(20, 12);
}

YerelBaskiAyariNotifier &yerelBaskiAyariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<YerelBaskiAyariNotifier>();
}

QString cihazAnahtariProvider(Kapsayici &kapsayici) {
    return cihazAnahtari(yerelBaskiAyariProvider(kapsayici).deger().kurulumId());
}

QString makineAdiBul(const QString &hostAdi) {
    const QString ad = hostAdi.trimmed();
    return ad.isEmpty() ? QStringLiteral("Bilgisayar") : ad;
}

QString makineAdi() {
    static const QString ad = makineAdiBul(QSysInfo::machineHostName());
    return ad;
}

QString cihazAnahtari(const QString &makine, const QString &kurulumId) {
    const QString anahtar = kurulumId.isEmpty() ? makine : makine + QStringLiteral(" · ") + kurulumId;
    // With a 36-character id and the 3-character separator, a long key keeps the last 111
    // characters of the computer name.
    return anahtar.size() > 150 ? anahtar.right(150) : anahtar;
}

QString cihazAnahtari(const QString &kurulumId) {
    return cihazAnahtari(makineAdi(), kurulumId);
}

} // namespace tarvix
