/*
 * Settles a marketplace stock push whose outcome is open, together with the user. The client holds
 * the state of the push; the code here reads it back once, then asks in a loop until the push is
 * settled or the user leaves it. The client must outlive the task, as it is held by plain pointer
 * over the waits, while the window is watched through a QPointer.
 */
#include "app/ekranlar/depo/urunler/stok_gonderimi.h"

#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/json.h"

#include <QPointer>

#include <memory>

namespace tarvix {

namespace {

// The values start at 1 because a box closed without a choice gives a QVariant whose toInt is 0,
// which must not match either button.
enum Secim { kaydedilmis = 1, yenidenGonder = 2 };

// A missing key gives an empty string, which the text below handles for the product's name.
QString alan(const Json &j, const char *ad) {
    return QString::fromStdString(j.value(ad, std::string()));
}

} // namespace

QString stokGonderimiBelirsizMetni(const Json &gonderim) {
    const QString pazaryeri = alan(gonderim, "pazaryeri");
    const QString urun = alan(gonderim, "urun");
    const QString stok = sayiTr(double(gonderim.value("stok", qint64(0))));
    // Without a product name the sentence speaks of the marketplace's stock alone, so no empty
    // quotation marks appear.
    const QString ne = urun.isEmpty() ? QStringLiteral("%1 stoğu").arg(pazaryeri)
                                      : QStringLiteral("“%1” için %2 stoğu").arg(urun, pazaryeri);
    // The three values go into one arg call, which fills the places in a single pass. A product
    // name that itself contains %2 is therefore left as it is.
    return QStringLiteral("%1 %2 olarak gönderildi, ama sunucudan net bir yanıt gelmedi. Ürün listesinde %3 "
                          "sütununda %2 görüyorsanız gönderim kaydedilmiştir. Görmüyorsanız aynı işlemle "
                          "yeniden gönderin: aynı gönderim iki kez işlenmez.")
        .arg(ne, stok, pazaryeri);
}

QCoro::Task<bool> stokGonderiminiSonuclandir(QWidget *baglam, DepoUrunIstemci &istemci) {
    QPointer<QWidget> ev = baglam;
    DepoUrunIstemci *i = &istemci;
    const bool okundu = co_await i->stokGonderiminiOku();
    if (!ev)
        co_return false;
    if (okundu) {
        dpxBildirim(baglam, QStringLiteral("Önceki stok gönderimi kaydedilmiş"));
        co_return true;
    }
    // Goes round again only when a repeated push ends open once more. If the read above already
    // left nothing open, the box is not shown at all.
    while (ev && i->stokGonderimiBelirsiz()) {
        // Taken before the box opens, because the marketplace and stock are still needed for the
        // message after the push has been settled.
        const Json gonderim = i->stokGonderimi();
        // The buttons' callbacks need the band, which does not exist until they have been passed
        // to it. They share this holder, filled right after, and its QPointer turns null if the
        // band is deleted.
        auto kutu = std::make_shared<QPointer<QWidget>>();
        auto *bant = new DepoBelirsizBandi([kutu] { dpxDiyalogKapat(*kutu, int(kaydedilmis)); },
                                           [kutu] { dpxDiyalogKapat(*kutu, int(yenidenGonder)); });
        *kutu = bant;
        bant->setMinimumWidth(420);
        bant->setMaximumWidth(520);
        bant->goster(stokGonderimiBelirsizMetni(gonderim), false);
        // Esc or a click outside leaves it open: the next push reads it back first.
        DpxDiyalogAyari ayar;
        const QVariant secim = co_await dpxDiyalogAc(baglam, bant, ayar);
        if (!ev)
            co_return false;
        if (secim.toInt() == kaydedilmis) {
            co_await i->stokGonderimiKaydedildiSay();
            // The push is settled by now whether or not the window remains, so only the message
            // depends on it and the result is true either way.
            if (ev)
                dpxBildirim(baglam, QStringLiteral("Stok gönderimi kaydedilmiş sayıldı"));
            co_return true;
        }
        if (secim.toInt() != yenidenGonder)
            co_return false;
        std::exception_ptr hata;
        std::optional<qint64> yeni;
        try {
            yeni = co_await i->stokGonderiminiYenidenGonder();
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ev)
            co_return false;
        if (!hata) {
            DpxBildirimAyari bildirim;
            // The figure from the answer comes first, then the stock that was sent: 8 sent and no
            // figure returned shows 8.
            bildirim.alt =
                sayiTr(double(yeni.value_or(gonderim.value("stok", qint64(0))))) + QStringLiteral(" adet");
            dpxBildirim(baglam, alan(gonderim, "pazaryeri") + QStringLiteral(" stoğu güncellendi"), bildirim);
            co_return true;
        }
        // No longer open despite the error means refused for certain. That too is settled, so
        // after the error box the result is true and the caller may go on to a new push.
        if (!i->stokGonderimiBelirsiz()) {
            const QString baslik = QStringLiteral("Stok gönderilemedi");
            const QString metin = depoHataMetni(hata);
            co_await dpxHata(baglam, baslik, metin);
            co_return true;
        }
    }
    co_return true;
}

} // namespace tarvix
