/*
 * Holds the state of the payment window and decides what each input or flow change does to it.
 * Edits pass through a scanner filter into the field texts, onayla checks them and hands the
 * payments to the sale screen, and akisDegisti takes up what the write flow reports back. durum()
 * gathers all of this into one snapshot, so a change becomes visible once degisti is emitted.
 * mesaj_ and yuksekBekleyen_ belong together: the high-amount question is offered only while both
 * are set.
 */
#include "app/ekranlar/kasa/odeme/kasa_odeme_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <cmath>

namespace tarvix {

const QString KasaOdemeDenetleyici::kOkutmaUyarisi =
    QStringLiteral("Ödeme penceresi açıkken ürün okutulamaz — okutulan barkod tutar sayılmadı. Ürünü eklemek "
                   "için pencereyi kapatın (Esc).");

// An amount due that is not finite is taken as 0, so the comparisons and sums that use tutar_ stay
// meaningful.
KasaOdemeDenetleyici::KasaOdemeDenetleyici(KasaOdemeBaglami baglam, KsAnSaati saat, QObject *ust)
    : QObject(ust), b_(std::move(baglam)), akis_(b_.akis), tutar_(std::isfinite(b_.toplam) ? b_.toplam : 0) {
    KsOkuyucuSuzgeci::Ayar sa;
    sa.saat = saat;
    // Each field has a filter of its own, as each compares the old and new text of one field; all
    // three raise the same warning.
    for (auto *s : {&alinanSuzgec_, &nakitSuzgec_, &kartSuzgec_})
        *s = std::make_unique<KsOkuyucuSuzgeci>(
            kTamHaneSiniri, [this] { okutmaUyarisi(); }, sa);
    if (akis_) {
        connect(akis_, &KsIslemAkisiTemel::degisti, this, &KasaOdemeDenetleyici::akisDegisti);
        // Opened on a sale whose outcome is open: straight to the resend.
        if (akis_->asama() == KsAkisAsamasi::belirsiz)
            gonderdi_ = true;
    }
    if (b_.izle)
        b_.izle(this, [this] { Q_EMIT degisti(); });
}

KasaOdemeDenetleyici::~KasaOdemeDenetleyici() = default;

KasaOdemeGorunumu KasaOdemeDenetleyici::gorunum() const {
    if (!gonderdi_ || !akis_)
        return KasaOdemeGorunumu::form;
    switch (akis_->asama()) {
    case KsAkisAsamasi::gonderiliyor:
        return KasaOdemeGorunumu::bekliyor;
    case KsAkisAsamasi::basarili:
        // A success without a result has nothing to show, so the form stays.
        return akis_->sonuc() ? KasaOdemeGorunumu::sonuc : KasaOdemeGorunumu::form;
    case KsAkisAsamasi::belirsiz:
        return KasaOdemeGorunumu::belirsiz;
    case KsAkisAsamasi::bos:
    case KsAkisAsamasi::hata:
        break;
    }
    return KasaOdemeGorunumu::form;
}

KasaOdemeDurumu KasaOdemeDenetleyici::durum() const {
    KasaOdemeDurumu d;
    d.gorunum = gorunum();
    d.kip = kip_;
    d.tutar = tutar_;
    d.tahmini = tahmini_;
    d.alinan = alinan_;
    d.nakit = nakit_;
    d.kart = kart_;
    const QList<double> hizli = hizliTutarlar(tutar_);
    // The first entry is the exact amount and keeps its two decimals; the others are rounded up to
    // whole steps and need none.
    for (qsizetype i = 0; i < hizli.size(); ++i)
        d.hizli << KasaHizliTutar{hizli.at(i), i == 0 ? QStringLiteral("Tam: ") + ksSayi(hizli.at(i), 2)
                                                      : ksSayi(hizli.at(i), 0)};
    // An empty received field counts as the exact amount, so the change shows as a dash. With
    // 87.50 due and 100 received it is 12.50.
    const double fark = alinan() - tutar_;
    d.paraUstu = fark > 0.004 ? ksPara(fark) : QStringLiteral("—");
    d.pos = posUyarisi();
    if (!d.pos) {
        if (kip_ == KasaOdemeKipi::kart || kip_ == KasaOdemeKipi::yemek)
            d.bilgi = (kip_ == KasaOdemeKipi::kart ? QStringLiteral("POS") : QStringLiteral("Yemek kartı")) +
                      QStringLiteral(" cihazından ") + ksPara(tutar_) +
                      QStringLiteral(" çekin, onay fişi çıktıktan sonra satışı tamamlayın.");
        else if (kip_ == KasaOdemeKipi::havale || kip_ == KasaOdemeKipi::diger)
            d.bilgi = ksPara(tutar_) + QStringLiteral(" ") +
                      (kip_ == KasaOdemeKipi::havale ? QStringLiteral("havale/EFT")
                                                     : QStringLiteral("diğer ödeme")) +
                      QStringLiteral(" olarak kaydedilecek.");
    }
    d.hata = mesaj_;
    // The window's own message goes before the flow's error. gonderdi_ keeps out a failure that
    // the flow already held when the window opened.
    if (d.hata.isEmpty() && gonderdi_ && akis_ && akis_->asama() == KsAkisAsamasi::hata && akis_->hata())
        d.hata = akis_->hata()->mesaj();
    // kipSec clears the message but leaves the waiting amount, so both are tested.
    d.tutarDogru = yuksekBekleyen_ && !mesaj_.isEmpty();
    d.tamamlanabilir = !d.pos;
    d.kapatilabilir = kapatilabilir();
    d.baski = b_.baskiDurumu ? b_.baskiDurumu() : QString();
    if (akis_) {
        d.deneme = akis_->gonderimSayisi();
        d.sonuc = akis_->sonuc();
        const std::optional<KsHata> &h = akis_->hata();
        d.belirsizMesaj = h && !h->mesaj().isEmpty()
                              ? h->mesaj()
                              : QStringLiteral("Sunucudan kesin yanıt alınamadı; satış kaydedilmiş olabilir. "
                                               "Aynı işlem numarasıyla tekrar deneyin — çift satış oluşmaz.");
        d.islemNo = akis_->islemId() ? akis_->islemId()->left(8) : QString();
        d.soruyor = akis_->sorguluyor();
    }
    return d;
}

bool KasaOdemeDenetleyici::kapatilabilir() const {
    return !akis_ || (akis_->asama() != KsAkisAsamasi::gonderiliyor && !akis_->sorguluyor());
}

bool KasaOdemeDenetleyici::bastiriliyor() const {
    return alinanSuzgec_->bastiriyor() || nakitSuzgec_->bastiriyor() || kartSuzgec_->bastiriyor();
}

std::optional<KasaPosNotu> KasaOdemeDenetleyici::pos() const {
    return b_.pos ? b_.pos() : std::nullopt;
}

// A split note always warns, because its charge is only a part and cannot be compared with the
// total. A full charge warns from a difference of half a kuruş: 100.00 charged against 105.00 due
// warns, against 100.00 it does not.
bool KasaOdemeDenetleyici::posUyarisiGorunur() const {
    const std::optional<KasaPosNotu> n = pos();
    return n && (n->parcali || std::abs(n->cekilen - tutar_) >= 0.005);
}

void KasaOdemeDenetleyici::kipSec(KasaOdemeKipi kip) {
    kip_ = kip;
    mesaj_.clear();
    Q_EMIT degisti();
}

// Returns a reference, so alanDuzenlendi writes straight into the member.
QString &KasaOdemeDenetleyici::metin(KasaOdemeAlani alan) {
    switch (alan) {
    case KasaOdemeAlani::nakit:
        return nakit_;
    case KasaOdemeAlani::kart:
        return kart_;
    case KasaOdemeAlani::alinan:
        break;
    }
    return alinan_;
}

KsOkuyucuSuzgeci &KasaOdemeDenetleyici::suzgec(KasaOdemeAlani alan) {
    switch (alan) {
    case KasaOdemeAlani::nakit:
        return *nakitSuzgec_;
    case KasaOdemeAlani::kart:
        return *kartSuzgec_;
    case KasaOdemeAlani::alinan:
        break;
    }
    return *alinanSuzgec_;
}

QString KasaOdemeDenetleyici::alanDuzenlendi(KasaOdemeAlani alan, const QString &yeni) {
    QString &m = metin(alan);
    const QString eski = m;
    // The filter has to see the raw text; stripping characters first would hide from it part of
    // what came in.
    const QString suzulen = suzgec(alan).duzenle(eski, yeni);
    // Only digits and the two separators get in, after the scanner's check.
    QString temiz;
    temiz.reserve(suzulen.size());
    for (const QChar c : suzulen) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
            c == QLatin1Char(','))
            temiz += c;
    }
    m = temiz;
    // While a scan is being swallowed the message stays, or the scan warning would vanish with the
    // next character.
    if (temiz != eski && !bastiriliyor()) {
        mesaj_.clear();
        yuksekBekleyen_.reset();
        // Typing the cash part fills in the card part: with 100 due, 30 in cash gives 70 by card,
        // and 120 gives 0 rather than a negative rest. An edit of the card part does not change
        // the cash.
        if (alan == KasaOdemeAlani::nakit)
            kart_ = ksSayi(std::max(0.0, tutar_ - deger(nakit_).value_or(0)));
    }
    Q_EMIT degisti();
    return temiz;
}

void KasaOdemeDenetleyici::hizliSec(double tutar) {
    alinan_ = ksSayi(tutar, 2);
    mesaj_.clear();
    yuksekBekleyen_.reset();
    Q_EMIT degisti();
}

void KasaOdemeDenetleyici::okutmaUyarisi() {
    mesaj_ = kOkutmaUyarisi;
    // Without this the scan warning would appear with the button that accepts a high amount.
    yuksekBekleyen_.reset();
    cal(KasaSes::uyari);
}

void KasaOdemeDenetleyici::cal(KasaSes ses) {
    if (b_.ses)
        b_.ses(ses);
}

void KasaOdemeDenetleyici::akisDegisti() {
    if (!akis_)
        return;
    const KsAkisAsamasi asama = akis_->asama();
    if (asama == KsAkisAsamasi::hata && akis_->hata()) {
        const KsHata &h = *akis_->hata();
        // The server's refusal may carry the total it worked out itself. A missing, non-finite or
        // non-positive value leaves the amount due as it was.
        const std::optional<double> toplam = ksDn(ksIlk(h.veri(), {"toplam", "total", "grand_total"}));
        if (toplam && std::isfinite(*toplam) && *toplam > 0) {
            // A card charge made for the old amount must not be forgotten when the window closes.
            if (h.sunucuKodu() == u"TUTAR_DEGISTI" && sonKip_ &&
                (*sonKip_ == KasaOdemeKipi::kart || *sonKip_ == KasaOdemeKipi::yemek ||
                 *sonKip_ == KasaOdemeKipi::parcali) &&
                !pos()) {
                // Built from what onayla remembered at the hand-over, since the mode may have
                // changed since. A note that already exists is not overwritten.
                KasaPosNotu n;
                n.cekilen = sonCekilen_;
                n.etiket = *sonKip_ == KasaOdemeKipi::yemek  ? QStringLiteral("Yemek kartı")
                           : *sonKip_ == KasaOdemeKipi::kart ? QStringLiteral("Kart")
                                                             : QStringLiteral("Kart kısmı");
                n.parcali = *sonKip_ == KasaOdemeKipi::parcali;
                if (b_.posAyarla)
                    b_.posAyarla(n);
                cal(KasaSes::uyari);
            }
            tutar_ = ksYuvarla(*toplam);
            tahmini_ = false;
        }
    }
    // degisti goes first, so the window can switch its view before it is asked to focus something
    // in it.
    Q_EMIT degisti();
    if (asama == KsAkisAsamasi::basarili || (asama == KsAkisAsamasi::hata && posUyarisiGorunur()))
        Q_EMIT odakIstendi();
}

KasaOdemeDenetleyici::Onay KasaOdemeDenetleyici::enter() {
    return bastiriliyor() ? Onay::yok : onayla();
}

KasaOdemeDenetleyici::Onay KasaOdemeDenetleyici::yuksekOnayla() {
    // Has to be copied before onayla, which resets the waiting amount.
    yuksekOnayli_ = yuksekBekleyen_;
    return onayla();
}

// The checks run in a fixed order: a busy or finished flow, the POS warning, then the amounts.
// Nothing is remembered or handed on until all have passed.
KasaOdemeDenetleyici::Onay KasaOdemeDenetleyici::onayla(bool posOnaylandi) {
    if (akis_) {
        const KsAkisAsamasi a = akis_->asama();
        if (a == KsAkisAsamasi::gonderiliyor || a == KsAkisAsamasi::belirsiz ||
            a == KsAkisAsamasi::basarili || akis_->sorguluyor())
            return Onay::yok;
    }
    if (posUyarisiGorunur() && !posOnaylandi) {
        cal(KasaSes::uyari);
        return Onay::posUyarisi;
    }
    // Cleared before odemeler, which sets it again if the amount is still too high.
    yuksekBekleyen_.reset();
    const Karar k = odemeler();
    if (!k.mesaj.isEmpty()) {
        mesaj_ = k.mesaj;
        Q_EMIT degisti();
        return Onay::reddedildi;
    }
    sonKip_ = kip_;
    sonCekilen_ = 0;
    if (kip_ == KasaOdemeKipi::kart || kip_ == KasaOdemeKipi::yemek) {
        sonCekilen_ = tutar_;
    } else if (kip_ == KasaOdemeKipi::parcali) {
        // Only the card part of a split was charged: 100 due with 30 in cash leaves 70 here.
        for (const KasaOdeme &o : k.odemeler) {
            if (o.tip == KsOdemeTipi::kart)
                sonCekilen_ += o.tutar;
        }
    }
    // The note is dropped only after the rules have accepted the amounts, so a refused
    // confirmation keeps the warning.
    if (posOnaylandi && b_.posAyarla)
        b_.posAyarla(std::nullopt);
    mesaj_.clear();
    gonderdi_ = true;
    Q_EMIT degisti();
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped. The flow's signal brings the outcome.
    gonder(k.odemeler, tutar_);
    return Onay::verildi;
}

QCoro::Task<> KasaOdemeDenetleyici::gonder(QList<KasaOdeme> odemeler, double tutar) {
    // A copy: the controller may be gone before the sale is.
    const auto g = b_.gonder;
    if (g)
        co_await g(std::move(odemeler), tutar);
}

void KasaOdemeDenetleyici::tekrarDene() {
    if (akis_)
        akis_->tekrarDene();
}

} // namespace tarvix
