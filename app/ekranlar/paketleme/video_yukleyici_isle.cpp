// The upload of one item and what each answer makes of it.
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

void logla(const QString &metin) {
    qDebug().noquote() << "[paketleme-kuyruk]" << metin;
}

// Both texts serve more than one branch below. kBuyuk is given wherever the server reports more
// bytes than the local file has, kVideoHatali wherever it calls the video faulty, at the start or
// in the middle of the chunks.
const QString kBuyuk = QStringLiteral("Sunucudaki video yereldekinden büyük.");
const QString kVideoHatali =
    QStringLiteral("Sunucu bu video bölümünü hatalı saydı; yeni bölümle yükleniyor.");

// A file that could not be opened or read.
struct DosyaHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

// Runs one attempt for one item. It settles what can be decided from the local file alone, leaves
// the transfer to yukleVeKapat, and turns whatever that throws into a queue state. The item comes
// by value, so o stays valid across the waits while the list itself may change.
QCoro::Task<> VideoYukleyici::isle(KuyrukOgesi o) {
    // The uploader can be destroyed while a request is awaited. QPointer then turns null, so ben
    // is tested after each co_await before a member is touched.
    QPointer<VideoYukleyici> ben(this);
    aktifId_ = o.id;
    const QFileInfo bilgi(o.dosya);
    if (!bilgi.exists() && o.videoId && o.boyut > 0) {
        // The file went after the server confirmed the video, and the program stopped before the
        // queue was saved: the server tells, and the item is done.
        try {
            const VideoBaslatSonucu v =
                co_await istemci_.videoBaslat(o.kayitId, o.cozunurluk, o.ref, o.kamera);
            if (!ben)
                co_return;
            // All four conditions have to hold: the server already knew the video, it is the same
            // one, it is finished and its length equals the size noted earlier. With boyut 5000 an
            // offset of 4000 is not enough, and the item falls through to the missing file error
            // below.
            if (v.tekrar && v.videoId == *o.videoId && v.durum == QLatin1String("tamam") &&
                v.offset == o.boyut) {
                // Removal goes by id and not by position, since the list may have changed during
                // the request.
                ogeler_.removeIf([&o](const KuyrukOgesi &e) { return e.id == o.id; });
                co_await kaydet();
                if (!ben)
                    co_return;
                bildir();
                logla(QStringLiteral("tamam (dosya gitmişti): %1 (%2)").arg(o.id).arg(*o.videoId));
                co_return;
            }
        } catch (const PaketlemeHata &h) {
            if (!ben)
                co_return;
            // The error is applied to the item as the queue holds it now, not to the copy taken
            // before the wait. An item removed meanwhile gets no error at all.
            if (const std::optional<KuyrukOgesi> simdiki = bul(o.id))
                hataIsle(*simdiki, h);
            co_return;
        }
    }
    if (!bilgi.exists() || !bilgi.isFile() || !dosyaGecerli(o.dosya)) {
        kalici(o, QStringLiteral("Video dosyası bulunamadı."));
        co_return;
    }
    const qint64 boyut = bilgi.size();
    if (boyut == 0) {
        kalici(o, QStringLiteral("Video dosyası boş."));
        co_return;
    }
    o = o.copyWith({.boyut = boyut, .durum = KuyrukDurumu::yukleniyor, .sonHata = QString()});
    // A file shorter than what was already sent cannot be the one the count belongs to: with 8000
    // sent and 5000 bytes on disk the count restarts at 0.
    if (boyut < o.gonderilen)
        o.gonderilen = 0;
    yaz(o);
    try {
        // DosyaHatasi derives from std::runtime_error, so its handler has to stay above the one
        // for std::exception, or file errors would be reported as unexpected ones.
        co_await yukleVeKapat(o, boyut);
    } catch (const PaketlemeHata &h) {
        if (!ben)
            co_return;
        if (const std::optional<KuyrukOgesi> simdiki = bul(o.id))
            hataIsle(*simdiki, h);
    } catch (const DosyaHatasi &h) {
        if (!ben)
            co_return;
        if (const std::optional<KuyrukOgesi> simdiki = bul(o.id))
            gecici(*simdiki, QStringLiteral("Video dosyası okunamadı: ") + QString::fromUtf8(h.what()));
    } catch (const std::exception &h) {
        if (!ben)
            co_return;
        if (const std::optional<KuyrukOgesi> simdiki = bul(o.id))
            gecici(*simdiki, QStringLiteral("Beklenmeyen hata: ") + PaketlemeHata::den(h).message());
    }
}

// Opens the video, sends the chunks from the server's offset, then closes it with the digest. File
// errors are thrown to isle; the answers that have a meaning of their own set the item's state
// here and end the attempt.
QCoro::Task<> VideoYukleyici::yukleVeKapat(KuyrukOgesi o, qint64 boyut) {
    QPointer<VideoYukleyici> ben(this);
    // Every attempt opens the server video again under the item's reference: the server answers
    // the video it has and what it holds of it, so a chunk whose answer was lost goes on from
    // there, never twice.
    {
        const VideoBaslatSonucu v = co_await istemci_.videoBaslat(o.kayitId, o.cozunurluk, o.ref, o.kamera);
        if (!ben)
            co_return;
        // The chunk size is a member and only shrinks here, so a limit learned from one item also
        // holds for the next. A server value under kEnKucukParca is raised to it first.
        if (v.parcaBayt > 0)
            parcaBoyutu_ = std::min(parcaBoyutu_, std::max(v.parcaBayt, kEnKucukParca));
        if (v.durum == QLatin1String("hata")) {
            yeniBolum(o, kVideoHatali);
            co_return;
        }
        if (v.offset > boyut) {
            kalici(o, kBuyuk);
            co_return;
        }
        if (v.tekrar) {
            logla(QStringLiteral("video-baslat tekrar: %1 → %2 (offset %3, %4)")
                      .arg(o.id)
                      .arg(v.videoId)
                      .arg(v.offset)
                      .arg(v.durum));
            // The server's offset replaces the local count, whether it is higher or lower.
            o.gonderilen = v.offset;
        } else if (o.videoId != v.videoId) {
            // A video the server made now holds nothing yet.
            o.gonderilen = 0;
        }
        // Stored before the first chunk, so the queue knows the video even if the attempt breaks
        // off. It also makes the dereferences of o.videoId below valid.
        o.videoId = v.videoId;
        yaz(o);
    }

    QFile dosya(o.dosya);
    if (!dosya.open(QIODevice::ReadOnly))
        throw DosyaHatasi(dosya.errorString().toStdString());
    // Counts offset disagreements in a row; an accepted chunk sets it back to 0.
    int kayma = 0;
    while (o.gonderilen < boyut) {
        // Asked before each chunk, so a stop takes effect between chunks and the item waits with
        // its offset kept.
        if (!devamEdebilir(o)) {
            yaz(o.copyWith({.durum = KuyrukDurumu::bekliyor}));
            co_return;
        }
        // The last chunk is whatever remains: 10 bytes in chunks of 4 go as 4, 4 and 2.
        const qint64 n = std::min(parcaBoyutu_, boyut - o.gonderilen);
        // The position is set anew each time, because the server may have moved the offset since
        // the last read.
        if (!dosya.seek(o.gonderilen))
            throw DosyaHatasi(dosya.errorString().toStdString());
        QByteArray bayt = dosya.read(n);
        if (bayt.size() != n)
            throw DosyaHatasi(dosya.errorString().isEmpty() ? std::string("dosya kısaldı")
                                                            : dosya.errorString().toStdString());
        const ParcaSonucu p = co_await istemci_.videoParca(*o.videoId, o.gonderilen, std::move(bayt));
        if (!ben)
            co_return;
        if (const std::optional<KuyrukOgesi> simdiki = bul(o.id); !simdiki)
            co_return; // removed meanwhile
        switch (p.durum) {
        case ParcaDurumu::eklendi: {
            // A negative yeniBoyut means the answer carried no size, and the sum of offset and
            // chunk length is used instead.
            const qint64 yeni = p.yeniBoyut >= 0 ? p.yeniBoyut : o.gonderilen + n;
            if (yeni > boyut) {
                kalici(o, kBuyuk);
                co_return;
            }
            // Progress also clears the attempt count, so only failures without a chunk accepted in
            // between add up.
            o = o.copyWith({.deneme = 0, .gonderilen = yeni});
            kayma = 0;
            yaz(o);
            break;
        }
        case ParcaDurumu::kayma:
            if (p.beklenenOffset > boyut) {
                kalici(o, kBuyuk);
                co_return;
            }
            // Five corrections in a row are followed, the sixth throws; otherwise two sides that
            // never agree would loop here without end.
            if (++kayma > 5)
                throw PaketlemeHata(QStringLiteral("Sunucu devam noktasında anlaşılamadı."),
                                    ApiErrorKind::unknown);
            logla(QStringLiteral("409: %1 %2 → %3").arg(o.id).arg(o.gonderilen).arg(p.beklenenOffset));
            o.gonderilen = p.beklenenOffset;
            yaz(o);
            break;
        case ParcaDurumu::videoHata:
            yeniBolum(o, kVideoHatali);
            co_return;
        case ParcaDurumu::tavan:
            kalici(o, QStringLiteral("Video bölümü boyut sınırına (2 GB) ulaştı; bu parça yüklenemez."));
            co_return;
        case ParcaDurumu::kota:
            gecici(o,
                   QStringLiteral(
                       "Firma video kotası dolu ve silinebilecek eski video yok; kota artırılınca ya da "
                       "eski videolar silinince yüklenir."),
                   1800s);
            co_return;
        case ParcaDurumu::parcaBuyuk:
            // Halves the chunk and sends again from the same offset. If the floor were 256, a size
            // of 1000 would become 500, then 256, and a further refusal at 256 would be final.
            if (parcaBoyutu_ <= kEnKucukParca) {
                kalici(o, QStringLiteral("Sunucu en küçük parçayı da kabul etmedi."));
                co_return;
            }
            parcaBoyutu_ = std::max(parcaBoyutu_ / 2, kEnKucukParca);
            logla(QStringLiteral("413 parca_buyuk: parça %1 bayta indirildi").arg(parcaBoyutu_));
            yaz(o);
            break;
        }
    }
    // Closed before the digest is taken and the file deleted; otherwise it would stay open until
    // the coroutine ends.
    dosya.close();

    // The digest is kept with the item, so a later attempt does not read the whole file again.
    if (o.sha256.isEmpty()) {
        const QString ozet = co_await ozetci_(o.dosya);
        if (!ben)
            co_return;
        if (!bul(o.id))
            co_return;
        o.sha256 = ozet;
        yaz(o);
    }

    const VideoBitirSonucu b =
        co_await istemci_.videoBitir(*o.videoId, o.cozunurluk, o.sha256, o.sureSn, boyut);
    if (!ben || !bul(o.id))
        co_return;
    if (b.tamam()) {
        ogeler_.removeIf([&o](const KuyrukOgesi &e) { return e.id == o.id; });
        ++yuklenen_;
        // The server holds the whole video now: only then does the local file go.
        dosyaSil(o.dosya);
        co_await kaydet();
        if (!ben)
            co_return;
        bildir();
        logla(QStringLiteral("tamam: %1 (%2, %3 B)").arg(o.id).arg(*o.videoId).arg(boyut));
        co_return;
    }
    if (b.durum == QLatin1String("hata")) {
        yeniBolum(o,
                  QStringLiteral("Sunucu videoyu doğrulayamadı (sha256); yeni bölümle yeniden yükleniyor."));
        co_return;
    }
    // The server finds bytes missing. The first two times the item goes back to waiting, the third
    // time it is given up.
    const qint64 n = o.eksikSayisi + 1;
    if (n > 2) {
        yaz(o.copyWith({.durum = KuyrukDurumu::kalici,
                        .eksikSayisi = n,
                        .sonHata = QStringLiteral("Sunucudaki video eksik (boyut uyuşmuyor).")}));
        co_return;
    }
    // An offset outside 0 to boyut is not used: for a size of 100, 60 stays 60, while -1 and 120
    // both become 0.
    const qint64 devam = b.beklenenOffset < 0 || b.beklenenOffset > boyut ? 0 : b.beklenenOffset;
    yaz(o.copyWith({.durum = KuyrukDurumu::bekliyor, .eksikSayisi = n, .gonderilen = devam}));
}

// Maps a server error to pause, final error, later retry or new section. The order matters: the
// named reasons are tested before the bare 404, 403 and 422, so that the more exact one wins.
void VideoYukleyici::hataIsle(const KuyrukOgesi &o, const PaketlemeHata &h) {
    // An error without a status counts as 0, matches none of the codes and, unless a named reason
    // applies, ends in the last branch as temporary.
    const int durum = h.kod().value_or(0);
    // These two concern the whole queue and not this item: the reason goes into duraklatma_ and
    // the item returns to waiting without being marked as failed.
    if (durum == 401 || durum == 426) {
        duraklatma_ = durum == 401 ? QStringLiteral("oturum") : QStringLiteral("guncelleme");
        yaz(o.copyWith({.durum = KuyrukDurumu::bekliyor, .sonHata = h.message()}));
    } else if (h.tavan()) {
        kalici(o, h.message());
    } else if (h.yolYok() || h.tabloYok()) {
        gecici(o, QStringLiteral("Sunucu video yüklemeyi henüz desteklemiyor."), 1800s);
    } else if (h.kameraKapali()) {
        kalici(o,
               QStringLiteral("Firma kamera kaydını kapattı; video yüklenemiyor. Açılınca \"Tekrar dene\"."));
    } else if (h.hataKodu() == QLatin1String("bolum_siniri")) {
        kalici(o, h.message());
    } else if (durum == 404 && o.videoId) {
        // With a video id the 404 is taken to mean the video, and a new section can replace it.
        // Without one it is the packing record that is missing, and that is final.
        yeniBolum(o, h.message());
    } else if (durum == 404) {
        kalici(o, QStringLiteral("Paketleme kaydı sunucuda bulunamadı: ") + h.message());
    } else if (durum == 403) {
        gecici(o, h.message(), 1800s);
    } else if (durum == 422) {
        kalici(o, h.message());
    } else {
        gecici(o, h.message());
    }
}

} // namespace tarvix
