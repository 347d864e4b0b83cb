/*
 * Joins the scan input, the shared header, the line and the writes, and looks up scanned codes on
 * the server. A code read goes to ara, whose answer becomes a line, a list of candidates or a
 * not-found result in satir_; the input's bosEnter signal saves once a product is chosen. Changes
 * in the header, the line and the writes are passed on as this object's degisti. The lookups are
 * coroutines, so after a wait they check that this object still exists before they touch its
 * members.
 */
#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"

#include "app/ekranlar/depo/depo_istemci.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

IstasyonDenetleyici::IstasyonDenetleyici(Kapsayici &oturum, std::optional<TransferKipi> transfer,
                                         Sorular sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), sorular_(std::move(sorular)), baslik_(oturum, std::move(transfer)),
      yazim_(oturum, baslik_, satir_, tarama_, sorular_) {
    connect(&tarama_, &TaramaGirdisi::okundu, this, [this](const QString &kod) { ara(kod); });
    connect(&tarama_, &TaramaGirdisi::bosEnter, this, [this] {
        if (satir_.urun())
            yazim_.kaydet();
    });
    // A change of type or warehouse asks the stock question again before goods go out.
    connect(&baslik_, &IstasyonBasligi::hareketDegisti, &satir_, &IstasyonSatiri::uyariTemizle);
    connect(&baslik_, &IstasyonBasligi::degisti, this, &IstasyonDenetleyici::degisti);
    connect(&satir_, &IstasyonSatiri::degisti, this, &IstasyonDenetleyici::degisti);
    connect(&yazim_, &IstasyonYazimi::degisti, this, &IstasyonDenetleyici::degisti);
    connect(&yazim_, &IstasyonYazimi::odakIstendi, this, &IstasyonDenetleyici::odakIstendi);
    connect(&yazim_, &IstasyonYazimi::gorunurYapIstendi, this, &IstasyonDenetleyici::gorunurYapIstendi);
    connect(&istasyonIstegiProvider(oturum_), &IstasyonIstegiNotifier::istendi, this,
            &IstasyonDenetleyici::istekGeldi);
}

IstasyonDenetleyici::~IstasyonDenetleyici() = default;

void IstasyonDenetleyici::istekGeldi() {
    // A request changes the type only outside a transfer and only for these two names; otherwise
    // the current type stays and just the focus moves.
    const std::optional<QString> &tip = istasyonIstegiProvider(oturum_).tip();
    if (!baslik_.transfer() && tip && (*tip == u"giris" || *tip == u"cikis"))
        baslik_.tipSec(*tip);
    Q_EMIT odakIstendi(Odak::barkod);
}

QCoro::Task<> IstasyonDenetleyici::ara(QString metin, std::optional<qint64> kartId) {
    QPointer<IstasyonDenetleyici> ben(this);
    const std::optional<DepoKarti> &urun = satir_.urun();
    // A candidate chosen by card id skips this shortcut, and so does empty text, which would
    // otherwise match a product whose barcode or code is empty.
    if (!kartId && urun && !metin.isEmpty() && (metin == urun->barkod || metin == urun->kod)) {
        // The chosen product again: one more of it, nothing asked of the server.
        tarama_.metinAyarla(QString());
        satir_.miktarAyarla(satir_.miktar() + 1);
        parlama_ = true;
        Q_EMIT degisti();
        QTimer::singleShot(kParlama, this, [this] {
            parlama_ = false;
            Q_EMIT degisti();
        });
        co_return;
    }
    // Each lookup takes a number: if scan 1 is still waiting when scan 2 starts, the counter
    // stands at 2 and the answer to 1 is dropped on its return.
    const int no = ++aramaSayaci_;
    sonAranan_ = metin;
    tarama_.metinAyarla(QString());
    araniyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    std::optional<KartCozumu> cozum;
    try {
        // An exception leaves cozum empty, which is handled below as a failed query and not as an
        // unknown product.
        cozum = co_await istemci.kartCoz(metin, kartId);
    } catch (...) {
    }
    // A newer scan has overtaken this one: its answer and its spinner are the newer one's.
    if (!ben || no != aramaSayaci_)
        co_return;
    // Cleared before satir_ changes, so that whoever listens to its signal already sees the search
    // as over.
    araniyor_ = false;
    if (!cozum) {
        tarama_.metinAyarla(sonAranan_);
        Q_EMIT degisti();
        sorular_.bildir(QStringLiteral("Barkod sorgulanamadı"),
                        QStringLiteral("Bağlantıyı kontrol edip tekrar deneyin."), true);
        co_return;
    }
    if (cozum->coklu()) {
        satir_.adaylariGoster(cozum->adaylar);
        Q_EMIT gorunurYapIstendi(Hedef::sonucKutusu);
    } else if (!cozum->kart) {
        satir_.bulunamadi(metin);
        Q_EMIT odakIstendi(Odak::barkod);
        Q_EMIT gorunurYapIstendi(Hedef::sonucKutusu);
    } else {
        urunuGoster(*cozum->kart);
    }
}

void IstasyonDenetleyici::urunuGoster(const DepoKarti &kart) {
    satir_.goster(kart);
    Q_EMIT odakIstendi(Odak::barkod);
    Q_EMIT gorunurYapIstendi(Hedef::kaydetDugmesi);
}

QCoro::Task<> IstasyonDenetleyici::yeniUrunEkle() {
    QPointer<IstasyonDenetleyici> ben(this);
    if (!sorular_.yeniUrun)
        co_return;
    // The copy lives in the coroutine's frame, so the callable stays valid even if the station
    // goes while its window is open.
    const auto pencere = sorular_.yeniUrun;
    QString barkod = satir_.bulunamayan();
    const std::optional<qint64> id = co_await pencere(std::move(barkod));
    if (!ben || !id)
        co_return;
    sorular_.yenile();
    // An id below 1 names no card to look up, so the line is only cleared; an id such as 57 goes
    // to ara with empty text.
    if (*id < 1) {
        satir_.temizle();
        Q_EMIT odakIstendi(Odak::barkod);
        co_return;
    }
    co_await ara(QString(), *id);
}

bool IstasyonDenetleyici::baslikKapat() {
    if (!baslik_.kapat()) {
        sorular_.bildir(QStringLiteral("Çıkışta neden zorunlu"),
                        QStringLiteral("Malın neden çıktığını yazmadan okutmaya geçemezsiniz."), true);
        Q_EMIT odakIstendi(Odak::neden);
        return false;
    }
    Q_EMIT odakIstendi(Odak::barkod);
    return true;
}

} // namespace tarvix
