/*
 * Turns each user action on the asset screen into a new query or a write, and reads the page again
 * after a write that succeeded. Opening a holder and going back both pass through sorguyaGec,
 * which drops a repeated query and raises surum_ before the paged list reads. Dialogs and messages
 * come in as the callbacks of sorular_, and an action whose dialog callback is empty ends without
 * doing anything. Each coroutine holds a QPointer to the controller and tests it after its wait,
 * since the screen can be closed while a dialog or a request is open.
 */
#include "app/ekranlar/depo/zimmet/zimmet_denetleyici.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

ZimmetDenetleyici::ZimmetDenetleyici(Kapsayici &oturum, ZimmetSorgusu sorgu, Sorular sorular, QObject *ust)
    : SayfaliListe(zimmetSayfasiProvider(oturum), std::move(sorgu), ust), oturum_(oturum),
      sorular_(std::move(sorular)) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
}

ZimmetDenetleyici::~ZimmetDenetleyici() = default;

// An open holder wins over the view, so the detail shows even when gorunum is "kisi". Any other
// view name, an unknown one included, falls to the record view.
int ZimmetDenetleyici::panel() const {
    return !sorgu().kisi.isEmpty() ? 0 : sorgu().gorunum == u"kisi" ? 1 : 2;
}

void ZimmetDenetleyici::sorguyaGec(const ZimmetSorgusu &sorgu) {
    if (sorgu == this->sorgu())
        return;
    // The view draws again for the query at once, its page or not.
    ++surum_;
    SayfaliListe::filtrele(sorgu);
}

// Status and page belong to the list being left and are reset. The view is left out of the change,
// which lets listeyeDon return to the same list.
void ZimmetDenetleyici::kisiAc(const QString &anahtar) {
    sorguyaGec(sorgu().kopya({.durum = QString(), .kisi = anahtar, .page = 0}));
}

void ZimmetDenetleyici::listeyeDon() {
    // The search is stopped before the box is cleared and the query rebuilt, so a text still
    // waiting out the pause does not filter the list just returned to.
    aramayiDurdur();
    Q_EMIT aramaMetni(QString());
    sorguyaGec(ZimmetSorgusu{.gorunum = sorgu().gorunum});
}

QCoro::Task<> ZimmetDenetleyici::kisiIade(QString anahtar, QString ad, qint64 kalem) {
    QPointer<ZimmetDenetleyici> ben(this);
    if (!sorular_.onay)
        co_return;
    DpxOnayAyari ayar;
    ayar.metin = ad + QStringLiteral(" üzerindeki ") + QString::number(kalem) +
                 QStringLiteral(" kalem tek işlemde iade edilecek.");
    ayar.maddeler = {QStringLiteral("Her kalem için bir iade hareketi yazılır."),
                     QStringLiteral("Ürünler çıktıkları depoya geri girer."),
                     QStringLiteral("Bu işlem geri alınamaz.")};
    // Copied into the coroutine, because sorular_ goes with the controller if the screen closes
    // while the question is open.
    const auto sor = sorular_.onay;
    QString baslik = QStringLiteral("Tüm zimmetler iade alınsın mı?");
    QString onay = QStringLiteral("Evet, hepsini al");
    const bool evet = co_await sor(std::move(baslik), std::move(onay), std::move(ayar));
    if (!ben || !evet)
        co_return;
    // The operation id is taken only after the yes, for this holder's key.
    QString kimlik = iadeKimligi_.al(anahtar);
    DepoZimmetIstemci &istemci = depoZimmetIstemciProvider(oturum_);
    QString kisi = anahtar;
    QCoro::Task<IstekYaniti<qint64>> gorev =
        yanitiBekle(istemci.zimmetKisiIade(std::move(kisi), std::move(kimlik)));
    IstekYaniti<qint64> yanit = co_await std::move(gorev);
    std::optional<qint64> &adet = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    // Told of both outcomes, as hata is null on success; it therefore runs before the error branch
    // returns.
    iadeKimligi_.sonuc(hata);
    if (hata) {
        // A return that may have been booked is read back.
        if (depoBelirsiz(hata))
            tazele();
        if (sorular_.hata)
            sorular_.hata(depoHataMetni(hata), QString());
        co_return;
    }
    if (sorular_.bildirim)
        sorular_.bildirim(ad + QStringLiteral(" üzerindeki ") + QString::number(*adet) +
                          QStringLiteral(" zimmet iade alındı"));
    tazele();
}

QCoro::Task<> ZimmetDenetleyici::yeniZimmet() {
    QPointer<ZimmetDenetleyici> ben(this);
    // The dialog's warehouses and staff come from the last page, so nothing opens before one has
    // arrived.
    if (!sonSayfa() || !sorular_.yeniZimmet)
        co_return;
    const auto ac = sorular_.yeniZimmet;
    QList<IdAd> depolar = sonSayfa()->depolar;
    QList<Personel> personeller = sonSayfa()->personeller;
    const bool yazildi = co_await ac(std::move(depolar), std::move(personeller));
    if (ben && yazildi)
        tazele();
}

QCoro::Task<> ZimmetDenetleyici::iadeAl(ZimmetSatiri satir) {
    QPointer<ZimmetDenetleyici> ben(this);
    if (!sonSayfa() || !sorular_.iadeAl)
        co_return;
    const auto ac = sorular_.iadeAl;
    QList<IdAd> depolar = sonSayfa()->depolar;
    const bool yazildi = co_await ac(std::move(depolar), std::move(satir));
    if (ben && yazildi)
        tazele();
}

// Takes nothing from the page, so unlike iadeAl it can open before the first one arrives.
QCoro::Task<> ZimmetDenetleyici::iadeAlBarkod() {
    QPointer<ZimmetDenetleyici> ben(this);
    if (!sorular_.iadeBarkod)
        co_return;
    const auto ac = sorular_.iadeBarkod;
    const bool yazildi = co_await ac();
    if (ben && yazildi)
        tazele();
}

} // namespace tarvix
