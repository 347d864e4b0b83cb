/*
 * Takes a choice of products from a paged list to idefix in steps: select, prepare on the server,
 * preview with the missing choices filled in, send. hazirla() fills the products and categories
 * that hazirlar(), onay() and gonder() work on, so nothing can be sent before it has succeeded.
 * Sending goes one product at a time through the product controller, which also knows the
 * submissions still open. Both long operations enter through isBaslat() and hold the base's lock
 * until they end.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_denetleyici.h"

#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

// 190 seconds, used for the prepare request alone.
constexpr std::chrono::milliseconds kHazirlikSuresi{190000};

// A choice kept under its key; an empty one takes the earlier choice back.
template <class Harita, class Anahtar>
void secimKoy(Harita &secimler, const Anahtar &anahtar, const QString &deger) {
    // Choosing "5" for card 7 stores it; choosing the empty option later removes key 7, so the map
    // holds no empty choices.
    if (deger.isEmpty())
        secimler.remove(anahtar);
    else
        secimler.insert(anahtar, deger);
}

} // namespace

// The product controller is kept by reference and has to outlive this object.
IdfTopluDenetleyici::IdfTopluDenetleyici(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, QObject *ust)
    : KanalListesi(
          kanalListeYukleyici(KanalIstemci(oturum), QStringLiteral("/kanal-idefix/urun/toplu-liste")),
          AzSorgu{}, ust),
      oturum_(oturum), urunlerDenetleyici_(urunler), istemci_(oturum) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemeMs));
    connect(this, &SayfaliListeTemeli::degisti, this, &IdfTopluDenetleyici::guncellendi);
}

// The text is not needed here, since aramaYaz() has already stored it. A new search starts at page
// 1, because the old page number may lie past the end of the new result.
void IdfTopluDenetleyici::aramaUygula(const QString &) {
    sayfa_ = 1;
    yukleBaslat();
}

bool IdfTopluDenetleyici::secili(qint64 id) const {
    return std::any_of(secim_.cbegin(), secim_.cend(), [id](const auto &s) { return s.first == id; });
}

AzSorgu IdfTopluDenetleyici::sorgu() const {
    AzSorgu q;
    kanalSorguyaEkle(q, QStringLiteral("q"), arama_.trimmed());
    kanalSorguyaEkle(q, QStringLiteral("filtre"), filtre_);
    q.append({QStringLiteral("sayfa"), QString::number(sayfa_)});
    return q;
}

void IdfTopluDenetleyici::yukleBaslat() {
    QCoro::Task<> t = yukle();
    Q_UNUSED(t)
}

// Not a coroutine itself: the error is cleared and the query built at the call, before any
// waiting. okunanArama_ records the same trimmed text that sorgu() sends.
QCoro::Task<> IdfTopluDenetleyici::yukle() {
    islemHatasi_.reset();
    okunanArama_ = arama_.trimmed();
    return oku(sorgu(), true);
}

void IdfTopluDenetleyici::aramaYaz(const QString &metin) {
    arama_ = metin;
    aramaDegisti(metin);
}

void IdfTopluDenetleyici::filtreSec(const QString &anahtar) {
    filtre_ = anahtar;
    sayfa_ = 1;
    yukleBaslat();
}

void IdfTopluDenetleyici::sayfaGit(int sayfa) {
    // Zero and negative pages become 1.
    sayfa_ = std::max(1, sayfa);
    yukleBaslat();
}

// False means one thing: the limit is reached and the product was not added. Taking one out, or
// ticking one already chosen, returns true even when the selection is full.
bool IdfTopluDenetleyici::sec(qint64 id, const QString &ad, bool secili) {
    if (!secili) {
        secim_.removeIf([id](const auto &s) { return s.first == id; });
        Q_EMIT guncellendi();
        return true;
    }
    if (this->secili(id))
        return true;
    if (secim_.size() >= kIdfEnCokToplu)
        return false;
    secim_.append({id, ad});
    Q_EMIT guncellendi();
    return true;
}

void IdfTopluDenetleyici::tekGonderildi() {
    degisti_ = true;
    yukleBaslat();
}

// A call during a running operation leaves even the error text alone. True means the lock is held,
// and the caller has to release it with kilidiBirak() when it finishes.
bool IdfTopluDenetleyici::isBaslat(bool bos, const QString &bosHata) {
    if (mesgul())
        return false;
    if (bos) {
        islemHatasi_ = bosHata;
        Q_EMIT guncellendi();
        return false;
    }
    islemHatasi_.reset();
    return kilitAl();
}

QCoro::Task<> IdfTopluDenetleyici::hazirla() {
    if (!isBaslat(secim_.isEmpty(), QStringLiteral("En az bir ürün seçin.")))
        co_return;
    QPointer<IdfTopluDenetleyici> ben(this);
    Q_EMIT guncellendi();
    QStringList ids;
    // The ids travel as one comma-separated string, such as 12,15,40, in the order they were
    // chosen.
    for (const auto &[id, ad] : std::as_const(secim_))
        ids << QString::number(id);
    const KanalIstemci istemci = istemci_;
    const QString kimlik = istekKimligi(u"pzm-");
    QCoro::Task<IstekYaniti<Json>> hazirlik =
        yanitiBekle(istemci.yaz(QStringLiteral("/kanal-idefix/urun/toplu-hazirla"),
                                Json{{"ids", ids.join(u',').toStdString()}}, kimlik, kHazirlikSuresi));
    const IstekYaniti<Json> zarf = co_await std::move(hazirlik);
    if (!ben)
        co_return;
    if (zarf.deger) {
        const Json &veri = azAlan(*zarf.deger, "data");
        urunler_.clear();
        for (const Json &u : azL(azAlan(veri, "urunler")))
            urunler_.append(IdfTopluUrun::fromJson(u));
        kategoriler_ = idfTopluKategoriler(azAlan(veri, "kategoriler"));
        // Choices made in an earlier preview are dropped with its products; a brand the server
        // already knows is put in as the starting choice.
        secimler_ = {};
        for (const IdfTopluUrun &u : std::as_const(urunler_))
            if (!u.markaId.isEmpty())
                secimler_.markalar.insert(u.kartId, u.markaId);
        // The step moves on only with an answer in hand. After an error the selection stays, with
        // the message, and can be prepared again.
        adim_ = IdfTopluAdim::onizleme;
    } else {
        islemHatasi_ = kanalHataMetni(zarf.hata);
    }
    kilidiBirak();
}

// Worked out anew at each call, so a product counts as ready as soon as nothing blocks it.
QList<IdfTopluUrun> IdfTopluDenetleyici::hazirlar() const {
    QList<IdfTopluUrun> l;
    for (const IdfTopluUrun &u : urunler_)
        if (engel(u).isEmpty())
            l << u;
    return l;
}

// Only prepares the question and sends nothing. With 10 products of which 7 are ready, the title
// names 7 and a third item says that 3 are left out.
std::optional<std::pair<QString, QStringList>> IdfTopluDenetleyici::onay() {
    const qsizetype hazir = hazirlar().size();
    if (hazir == 0) {
        islemHatasi_ = QStringLiteral("Gönderime hazır ürün yok.");
        Q_EMIT guncellendi();
        return std::nullopt;
    }
    QStringList maddeler{
        QStringLiteral("Her ürün için idefix'te ayrı ürün oluşturma isteği açılır; idefix "
                       "inceler, sonuç birkaç dakikada Ürünler sekmesine düşer."),
        QStringLiteral("Fiyat, stok, başlık ve açıklama stok kartından alınır; gönderildikten "
                       "sonra API ile güncellenemez.")};
    if (hazir < urunler_.size())
        maddeler << QString::number(urunler_.size() - hazir) +
                        QStringLiteral(" ürün eksik olduğu için gönderilmez.");
    return std::pair{QString::number(hazir) + QStringLiteral(" ürün idefix'e gönderilsin mi?"), maddeler};
}

QCoro::Task<> IdfTopluDenetleyici::gonder() {
    // The ready products are copied before the first wait, so the loop does not depend on urunler_
    // staying as it is.
    const QList<IdfTopluUrun> hazir = hazirlar();
    if (!isBaslat(hazir.isEmpty(), QStringLiteral("Gönderime hazır ürün yok.")))
        co_return;
    QPointer<IdfTopluDenetleyici> ben(this);
    sonuclar_.clear();
    adim_ = IdfTopluAdim::sonuc;
    Q_EMIT guncellendi();
    bool dur = false;
    for (const IdfTopluUrun &u : hazir) {
        const QString ad = u.gosterilenAd();
        IdfYazim y = idfTopluYazimi(u, kategoriler_, secimler_);
        // An open submission with the very same body may go again; only a different one is held
        // back.
        const std::optional<Json> acik = urunlerDenetleyici_.acikGovde(y.stokFiyatAnahtari);
        if (dur) {
            sonuclar_.append({ad, QStringLiteral("Gönderilmedi"), kDenenmedi, idf_renk::gri});
        } else if (acik && *acik != y.govde) {
            // Another body of a card whose earlier submission is open waits until that is settled.
            sonuclar_.append({ad, QStringLiteral("Gönderilmedi"), kAcikVar, idf_renk::gri});
        } else {
            QCoro::Task<KanalYazimSonucu> t = urunlerDenetleyici_.gonderimYaz(std::move(y));
            const KanalYazimSonucu s = co_await std::move(t);
            if (!ben)
                co_return;
            // A refusal concerns one product and the loop goes on. An uncertain outcome stops the
            // sending: if the third of five is uncertain, the fourth and fifth are listed as not
            // sent.
            switch (s.sonuc) {
            case KanalSonuc::tamam:
                degisti_ = true;
                sonuclar_.append({ad, QStringLiteral("Gönderildi"), s.metin, idf_renk::yesil});
                break;
            case KanalSonuc::hata:
                sonuclar_.append({ad, QStringLiteral("Reddedildi"), s.metin, idf_renk::kirmizi});
                break;
            case KanalSonuc::belirsiz:
                // Counted as a change because the product may have arrived.
                degisti_ = true;
                dur = true;
                sonuclar_.append(
                    {ad, QStringLiteral("Belirsiz"), IdefixUrunDenetleyici::kBelirsizMetin, idf_renk::amber});
                break;
            }
        }
        // Told after each product, so the result rows appear one by one.
        Q_EMIT guncellendi();
    }
    kilidiBirak();
}

void IdfTopluDenetleyici::markaSec(qint64 kart, const QString &markaId) {
    secimKoy(secimler_.markalar, kart, markaId);
    Q_EMIT guncellendi();
}

void IdfTopluDenetleyici::degerSec(const QString &anahtar, const QString &deger) {
    secimKoy(secimler_.degerler, anahtar, deger);
    Q_EMIT guncellendi();
}

// Unlike the two choices above, an emptied text stays in the map as an empty entry.
void IdfTopluDenetleyici::metinYaz(const QString &anahtar, const QString &metin) {
    secimler_.metinler.insert(anahtar, metin);
    Q_EMIT guncellendi();
}

} // namespace tarvix
