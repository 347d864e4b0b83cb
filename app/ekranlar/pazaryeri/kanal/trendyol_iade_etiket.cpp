/*
 * Reads the send-back label of a return from the server, draws a preview and prints it on the
 * chosen printer. ac() fills the printer choice at once and starts yukle(), which brings the
 * label, its template and the preview later; bas() needs that label and draws it anew for the
 * printer. Failures end as text, in hata_ while opening and in the returned result while printing.
 * Both coroutines can outlive the controller, so after a wait they check a QPointer before
 * touching members again.
 */
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket.h"

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

// The first matching handler wins, so the types with a message of their own stand before the
// general std::exception. A null pointer is not rethrown, and like an unknown type it ends at
// kKanalGenelHata.
QString hataMetni(const std::exception_ptr &e) {
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const YaziciHatasi &h) {
        return h.mesaj();
    } catch (const EtiketCizimHatasi &h) {
        return h.mesaj();
    } catch (const ApiException &h) {
        return h.message();
    } catch (const std::exception &h) {
        return QString::fromUtf8(h.what());
    } catch (...) {
    }
    return kKanalGenelHata;
}

// The report of a print: whatever becomes of it, the label went to the printer.
QCoro::Task<> basildiBildir(KanalIstemci istemci, QString claimId) {
    // A failed report is swallowed here, so bas() still returns tamam. Both parameters are taken
    // by value and live in the coroutine's frame, independent of the controller.
    try {
        QCoro::Task<Json> t = istemci.yaz(TyRedEtiketDenetleyici::kBasildiYolu,
                                          Json{{"claim_id", claimId.toStdString()}}, pzmIstekKimligi());
        co_await std::move(t);
    } catch (...) {
    }
}

} // namespace

TyRedEtiketDenetleyici::TyRedEtiketDenetleyici(KanalIstemci istemci, QString claimId, QString siparisNo,
                                               YerelBaskiAyari ayar, QObject *ust)
    : QObject(ust), istemci_(std::move(istemci)), claimId_(std::move(claimId)),
      siparisNo_(std::move(siparisNo)), ayar_(std::move(ayar)) {}

void TyRedEtiketDenetleyici::ac() {
    try {
        yazicilar_ = WindowsYazici::yazicilar();
        QString secim = ayar_.yazici().trimmed();
        // A blank setting falls back to the Windows default printer; with neither, the choice
        // stays empty and bas() answers secilmedi.
        if (secim.isEmpty())
            secim = WindowsYazici::varsayilanYazici().value_or(QString()).trimmed();
        yazici_ = secim;
        kopya_ = std::clamp(ayar_.kopya(), 1, kEnFazlaKopya);
    } catch (...) {
        // Without the printer list the label is not loaded either: etiket_ stays empty and
        // basabilir() is false.
        hata_ = yaziciListesiHataMetni(hataMetni(std::current_exception()));
        Q_EMIT degisti();
        return;
    }
    Q_EMIT degisti();
    // Dropping the task does not stop the coroutine; it runs on by itself after ac() returns.
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

QCoro::Task<> TyRedEtiketDenetleyici::yukle() {
    QPointer<TyRedEtiketDenetleyici> ben(this);
    const KanalIstemci istemci = istemci_;
    std::exception_ptr hata;
    // Gathered in locals first, so a failure halfway, such as a preview that cannot be drawn,
    // leaves no label behind that bas() would accept.
    Json etiket, sablon;
    QStringList uyarilar;
    QImage resim;
    try {
        QCoro::Task<Json> okuma = istemci.oku(kVeriYolu, {{QStringLiteral("claim_id"), claimId_}});
        const Json veri = co_await std::move(okuma);
        const QList<Json> etiketler = azL(azAlan(veri, "etiketler"));
        if (etiketler.isEmpty())
            throw EtiketCizimHatasi(QStringLiteral("Etiket verisi gelmedi."));
        etiket = etiketler.front();
        sablon = azM(azAlan(veri, "sablon"));
        if (const Json &u = azAlan(veri, "uyarilar"); u.is_array())
            for (const Json &e : u)
                uyarilar << azS(e);
        QCoro::Task<QImage> cizim = EtiketCizici::ciz(etiket, sablon);
        resim = co_await std::move(cizim);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || kapali_)
        co_return;
    if (hata) {
        hata_ = hataMetni(hata);
    } else {
        etiket_ = std::move(etiket);
        sablon_ = std::move(sablon);
        uyarilar_ = std::move(uyarilar);
        onizleme_ = std::move(resim);
    }
    Q_EMIT degisti();
}

QCoro::Task<TyBaskiSonucu> TyRedEtiketDenetleyici::bas() {
    if (!etiket_ || basiyor_)
        co_return TyBaskiSonucu{};
    const QString yazici = yazici_.trimmed();
    if (yazici.isEmpty())
        co_return TyBaskiSonucu{TyBaskiSonucu::secilmedi, QStringLiteral("Yazıcı seçilmedi"),
                                QStringLiteral("Listeden bir yazıcı seçin.")};
    QPointer<TyRedEtiketDenetleyici> ben(this);
    basiyor_ = true;
    Q_EMIT degisti();
    // Copied before the first wait, so a change of printer or copies during the run does not reach
    // the job already started.
    const Json etiket = *etiket_, sablon = sablon_;
    const int kopya = kopya_;
    const QString belge = belgeAdi();
    std::exception_ptr hata;
    try {
        QCoro::Task<std::optional<QString>> durum = WindowsYazici::durumSorunu(yazici);
        const std::optional<QString> sorun = co_await std::move(durum);
        // Thrown so that a reported printer problem takes the same way out as a failed print,
        // before anything is drawn.
        if (sorun && !sorun->trimmed().isEmpty())
            throw YaziciHatasi(sorun->trimmed());
        QCoro::Task<int> dpiSor = WindowsYazici::yaziciDpi(yazici);
        const int dpi = co_await std::move(dpiSor);
        const EtiketSablonAyari olcu = EtiketSablonAyari::oku(sablon);
        // The preview is not reused: the label is drawn again at the resolution this printer
        // reported.
        QCoro::Task<QImage> cizim = EtiketCizici::ciz(etiket, sablon, dpi);
        QImage resim = co_await std::move(cizim);
        QList<QImage> resimler{std::move(resim)};
        QCoro::Task<> is =
            WindowsYazici::yazdir(yazici, std::move(resimler), belge, olcu.boyMm(), olcu.enMm(), kopya);
        co_await std::move(is);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return TyBaskiSonucu{};
    if (hata) {
        // Freed only on failure, so the user can try again. After a success basiyor_ stays true
        // and a second bas() returns yok.
        basiyor_ = false;
        Q_EMIT degisti();
        co_return TyBaskiSonucu{TyBaskiSonucu::hata, QStringLiteral("Yazdırılamadı"), hataMetni(hata)};
    }
    QCoro::Task<> bildir = basildiBildir(istemci_, claimId_);
    co_await std::move(bildir);
    if (!ben)
        co_return TyBaskiSonucu{};
    co_return TyBaskiSonucu{TyBaskiSonucu::tamam, QStringLiteral("Geri gönderim etiketi yazıcıya gönderildi"),
                            yazici};
}

void TyRedEtiketDenetleyici::kapat() {
    kapali_ = true;
    onizleme_ = QImage();
}

void TyRedEtiketDenetleyici::yaziciSec(const QString &ad) {
    yazici_ = ad;
    Q_EMIT degisti();
}

void TyRedEtiketDenetleyici::kopyaSec(std::optional<int> kopya) {
    // No value counts as 1; 0 becomes 1 and 9 becomes 5.
    kopya_ = std::clamp(kopya.value_or(1), 1, kEnFazlaKopya);
    Q_EMIT degisti();
}

} // namespace tarvix
