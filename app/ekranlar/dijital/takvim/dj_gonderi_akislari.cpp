/*
 * Runs the move and the removal of a planned post from the first question to the closing message,
 * and builds the labels and notes those questions show. Both flows go the same way: ask, take the
 * post's request id, send, record the answer under that id, refresh the calendar, then report. The
 * ids live in one DjGonderiKimlikleri per session, so they outlast a single flow and a repeated
 * press can find the earlier one. Each flow is a coroutine that can outlive its widget and its
 * session, so both are held in QPointers and checked again after the waits.
 */
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// Joins action and post, so post 42 has "tasi:42" for its move and "sil:42" for its removal, and
// one action's answer does not settle the other's id.
QString kimlikAnahtari(qint64 id, const QString &eylem) {
    return eylem + u':' + QString::number(id);
}

} // namespace

// The [] creates the entry on first use; later calls reach the same YazmaKimligi, which compares
// the input with the one it holds.
QString DjGonderiKimlikleri::al(qint64 id, const QString &eylem, const QString &girdi) {
    return kimlikler_[kimlikAnahtari(id, eylem)].al(girdi);
}

// Call it after the answer with the id and action given to al(); a null hata stands for success. A
// pair without an entry is ignored.
void DjGonderiKimlikleri::sonuc(qint64 id, const QString &eylem, const std::exception_ptr &hata) {
    const QString anahtar = kimlikAnahtari(id, eylem);
    const auto it = kimlikler_.find(anahtar);
    if (it == kimlikler_.end())
        return;
    it->sonuc(hata);
    // An empty id has been let go, so its entry is dropped and the hash holds just the actions
    // still open.
    if (it->kimlik().isEmpty())
        kimlikler_.erase(it);
}

DjGonderiKimlikleri &djGonderiKimlikleri(Kapsayici &oturum) {
    return oturum.al<DjGonderiKimlikleri>();
}

// Strips every leading "@" before adding one: "@@ayse" and " ayse " become "@ayse" and "@ayse",
// while "@" alone leaves nothing and falls back to the platform's name.
QString djHesapEtiketi(const QString &kullaniciAdi, const QString &platform) {
    QString ad = kullaniciAdi.trimmed();
    while (ad.startsWith(u'@'))
        ad.remove(0, 1);
    return ad.isEmpty() ? dijital::platformAdi(platform) : u'@' + ad;
}

QString djGonderiSatiri(const QString &planlananZaman, const QString &kullaniciAdi, const QString &platform,
                        const QString &icerikTuru) {
    QStringList p;
    // A time that gives no text is left out together with its separator, so the line then starts
    // with the account.
    if (const QString z = dijital::tarihSaat(planlananZaman); !z.isEmpty())
        p << z;
    p << djHesapEtiketi(kullaniciAdi, platform);
    p << dijital::icerikTuruAdi(icerikTuru);
    return p.join(QStringLiteral(" · "));
}

// States other than these four give an empty text, which dijitalGonderiTasi leaves out of its
// list.
QString djTasimaNotu(const QString &durum) {
    if (durum == u"beklemede")
        return QStringLiteral("Seçili hesapta gerçek paylaşım yapılır.");
    if (durum == u"onay_bekliyor")
        return QStringLiteral("Müşteri onayı beklenmeye devam eder; onaylanmadan yayınlanmaz.");
    if (durum == u"ai_onay_bekliyor")
        return QStringLiteral("AI onay kuyruğunda kalır; siz onaylamadan yayınlanmaz.");
    if (durum == u"hata")
        return QStringLiteral("Hatalı gönderi yeni saatte yeniden sıraya alınır.");
    return {};
}

// The ending after the clock time follows Turkish vowel harmony, so saatYonelme picks it from hour
// and minute; a fixed ending would be wrong for many times.
QString djTasimaBasligi(const QDateTime &zaman) {
    return QStringLiteral("Paylaşım ") + zaman.toString(QStringLiteral("dd.MM")) + u' ' +
           zaman.toString(QStringLiteral("HH:mm")) + saatYonelme(zaman.time().hour(), zaman.time().minute()) +
           QStringLiteral(" taşınsın mı?");
}

QStringList djSilmeMaddeleri(const QString &durum, const QString &etiket) {
    QStringList l;
    if (!etiket.isEmpty())
        l << etiket;
    if (durum == u"onay_bekliyor")
        l << QStringLiteral("Müşteriye gönderilen onay bağlantısı geçersiz olur.");
    if (durum == u"ai_onay_bekliyor")
        l << QStringLiteral("İçerik AI onay kuyruğundan da çıkar.");
    return l;
}

// The texts and the settings are taken by value because the coroutine suspends several times and
// the caller's copies may be gone by then.
QCoro::Task<bool> dijitalGonderiTasi(QWidget *baglam, Kapsayici &oturum, QString durum, QString etiket,
                                     std::optional<QDateTime> mevcut, qint64 id, QString saatMetni,
                                     DjTasimaAyari ayar) {
    const QPointer<QWidget> b(baglam);
    const QPointer<Kapsayici> k(&oturum);
    const std::optional<QDateTime> yeni =
        co_await TasimaPenceresi::sor(baglam, mevcut, ayar.gunSabit, saatMetni, ayar.saat);
    // No time picked means the user gave up. The widget and the session may also have gone while
    // the window was open, and the next step needs both.
    if (!yeni || !b || !k)
        co_return false;
    DpxOnayAyari onay;
    onay.metin = QStringLiteral("Planlanan saatte otomatik yayınlanır.");
    if (!etiket.isEmpty())
        onay.maddeler << etiket;
    onay.maddeler << QStringLiteral("Yeni zaman: ") + gunBasligi(yeni->date()) + QStringLiteral(", ") +
                         yeni->toString(QStringLiteral("HH:mm"));
    if (const QString not_ = djTasimaNotu(durum); !not_.isEmpty())
        onay.maddeler << not_;
    const QString baslik = djTasimaBasligi(*yeni);
    const QString etiketTasi = QStringLiteral("Taşı");
    const bool tamam = co_await dpxOnay(baglam, baslik, etiketTasi, onay);
    if (!tamam || !b || !k)
        co_return false;

    // The same text is sent to the server and used as the id's input, so picking the same time
    // again after an open outcome reuses the id, while a different time counts as a new move.
    const QString zaman = zamanMetni(*yeni);
    const QString eylem = QStringLiteral("tasi");
    const QString kimlik = djGonderiKimlikleri(oturum).al(id, eylem, zaman);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum);
    // Busy starts here, after the last question, so a cancelled move does not touch it. Every exit
    // below has to switch it off again while the widget lives.
    if (ayar.mesgul)
        ayar.mesgul(true);
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(istemci.tasi(id, zaman, kimlik));
    const IstekYaniti<QString> yanit = co_await std::move(gorev);
    // A failed request arrives as a value in the answer, so the steps below run for success and
    // failure alike.
    const std::exception_ptr &hata = yanit.hata;
    // Without the session there is neither an id store nor a calendar to update, so the flow ends
    // here and reports false whatever the answer was.
    if (!k) {
        if (ayar.mesgul && b)
            ayar.mesgul(false);
        co_return false;
    }
    // Comes before the widget check: the id must be settled and the calendar refreshed even when
    // the window that asked has closed.
    djGonderiKimlikleri(*k).sonuc(id, eylem, hata);
    const std::optional<DjHata> h = hata ? std::optional<DjHata>(DjHata::den(hata)) : std::nullopt;
    // An open outcome may have moved the post: the calendar and the post show what the server did.
    if (!h || h->belirsiz())
        dijitalTakvimiTazele(*k, {id});
    if (ayar.mesgul && b)
        ayar.mesgul(false);
    // With no widget left to show a message on, the caller still learns whether the move
    // succeeded.
    if (!b)
        co_return !h;
    // The value is read on success alone. The server's time is shown when it sent one, else the
    // time that was asked for.
    if (!h) {
        dpxBildirim(b, QStringLiteral("Paylaşım taşındı"),
                    {.alt = dijital::tarihSaat(yanit.deger->isEmpty() ? zaman : *yanit.deger)});
        co_return true;
    }
    const QString baslikHata = QStringLiteral("Paylaşım taşınamadı");
    const QString metin = h->message();
    // The error is awaited, so the caller gets its false after the message is done.
    co_await dpxHata(b, baslikHata, metin);
    co_return false;
}

// Follows the steps of dijitalGonderiTasi with a single question and no input for the id, so each
// repeat after an open outcome reuses the same id.
QCoro::Task<bool> dijitalGonderiSil(QWidget *baglam, Kapsayici &oturum, QString durum, QString etiket,
                                    qint64 id, DjMesgul mesgul) {
    const QPointer<QWidget> b(baglam);
    const QPointer<Kapsayici> k(&oturum);
    DpxOnayAyari onay;
    onay.metin = QStringLiteral("Gönderi yayınlanmaz ve takvimden silinir.");
    onay.maddeler = djSilmeMaddeleri(durum, etiket);
    onay.tehlike = true;
    const QString baslik = QStringLiteral("Gönderi takvimden kaldırılsın mı?");
    const QString etiketSil = QStringLiteral("Takvimden kaldır");
    const bool tamam = co_await dpxOnay(baglam, baslik, etiketSil, onay);
    if (!tamam || !b || !k)
        co_return false;

    const QString eylem = QStringLiteral("sil");
    const QString kimlik = djGonderiKimlikleri(oturum).al(id, eylem);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum);
    if (mesgul)
        mesgul(true);
    QCoro::Task<IstekYaniti<DjKayit>> gorev = yanitiBekle(istemci.sil(id, kimlik));
    const IstekYaniti<DjKayit> yanit = co_await std::move(gorev);
    const std::exception_ptr &hata = yanit.hata;
    if (!k) {
        if (mesgul && b)
            mesgul(false);
        co_return false;
    }
    djGonderiKimlikleri(*k).sonuc(id, eylem, hata);
    const std::optional<DjHata> h = hata ? std::optional<DjHata>(DjHata::den(hata)) : std::nullopt;
    // After a success the post is gone and the calendar alone is refreshed; after an open outcome
    // the post may still exist, so it is named for a refresh too. A clear failure changed nothing
    // and refreshes nothing.
    if (!h)
        dijitalTakvimiTazele(*k);
    else if (h->belirsiz())
        dijitalTakvimiTazele(*k, {id});
    if (mesgul && b)
        mesgul(false);
    if (!b)
        co_return !h;
    // The server's own message wins over the standard text when it is not empty.
    if (!h) {
        const QString &mesaj = yanit.deger->mesaj;
        dpxBildirim(b, mesaj.isEmpty() ? QStringLiteral("Gönderi takvimden kaldırıldı") : mesaj);
        co_return true;
    }
    const QString baslikHata = QStringLiteral("Gönderi kaldırılamadı");
    const QString metin = h->message();
    co_await dpxHata(b, baslikHata, metin);
    co_return false;
}

} // namespace tarvix
