/*
 * Sends the chosen line to the server as a stock movement or as a transfer line, each kind through
 * its own write flow. kaydet checks the line and builds a body, akistaYaz first settles any open
 * write and then sends, and sonucuIsle turns the flow's final stage into messages, the list of
 * recent saves and a cleared line. Two flags steer this: kaydediliyor_ blocks a second send, and
 * geriYuklendi_ marks an open write as an earlier one, not the line just saved. The station can be
 * destroyed during any wait or host reload, so the code checks a QPointer to itself before
 * touching members again.
 */
#include "app/ekranlar/depo/istasyon/istasyon_yazimi.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/depo/istasyon/istasyon_basligi.h"
#include "app/ekranlar/depo/istasyon/istasyon_satiri.h"
#include "app/ekranlar/ortak/tarama_girdisi.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QPointer>
#include <QTime>

namespace tarvix {

namespace {

Json idYaDaBos(const std::optional<qint64> &id) {
    return id ? Json(*id) : Json("");
}

QString satirOzeti(const DepoKarti &kart, double miktar) {
    return kart.ad + QStringLiteral(" · ") + dpxSay(miktar) + u' ' + kart.birim;
}

// A station line in the transfer's history, found by its request id.
QCoro::Task<std::optional<Json>> transfereBak(DepoIstemci *istemci, qint64 transferId, QString islemId) {
    const bool var = co_await istemci->transferIslemiVar(transferId, std::move(islemId));
    if (!var)
        co_return std::nullopt;
    // The history check only answers yes or no, so a found line is given a small result of the
    // flow's Json type; an absent one gives no result.
    co_return Json{{"success", true}};
}

} // namespace

IstasyonYazimi::IstasyonYazimi(Kapsayici &oturum, IstasyonBasligi &baslik, IstasyonSatiri &satir,
                               TaramaGirdisi &tarama, const IstasyonSorulari &sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), baslik_(baslik), satir_(satir), tarama_(tarama), sorular_(sorular) {
    DepoIstemci *istemci = &depoIstemciProvider(oturum);
    DepoIstemci *transfer = istemci;
    hareketAkisi_ = new HareketAkisi(
        DepoYazma::hareket, [istemci](QString islemId) { return istemci->hareketBul(std::move(islemId)); },
        this);
    kalemAkisi_ = new KalemAkisi(
        DepoYazma::ham,
        [this, transfer](QString islemId) {
            // The history is kept per transfer, so the id is taken from the body of the open write
            // at the moment of the read-back. The header may be on another transfer by then, or on
            // none after a restart.
            const qint64 transferId =
                kalemAkisi_->govde().value_or(Json::object()).value("transfer_id", qint64(0));
            return transfereBak(transfer, transferId, std::move(islemId));
        },
        this);
    // Both flows share one pending file and are told apart by their keys, so the two keys must
    // differ.
    std::shared_ptr<BekleyenYazmalar> dosya = depoBekleyenYazmalar(oturum);
    hareketAkisi_->bekleyenDosyasiAyarla(dosya, kHareketAnahtari);
    kalemAkisi_->bekleyenDosyasiAyarla(dosya, kKalemAnahtari);
    connect(hareketAkisi_, &YazmaAkisiTemeli::degisti, this, &IstasyonYazimi::degisti);
    connect(kalemAkisi_, &YazmaAkisiTemeli::degisti, this, &IstasyonYazimi::degisti);
    // Comes last because the restore needs the pending file set on both flows, and the signals
    // connected for its changes to be passed on. The coroutine starts at once and may finish after
    // the constructor has returned.
    bekleyenleriAl();
}

IstasyonYazimi::~IstasyonYazimi() {
    // An open write stays in the pending file for the next station or start.
    hareketAkisi_->kapat();
    kalemAkisi_->kapat();
}

// The sender holds its own copy of the body, since the flow may call it again for a retry or after
// a restore, when the caller's body is gone. The request id comes from the flow, so a repeat can
// go under the same one.
IstasyonYazimi::HareketAkisi::Gonderim IstasyonYazimi::hareketGonderimi(const Json &govde) const {
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    return [istemci, govde](QString islemId) {
        return istemci->hareketKaydet(govde, std::move(islemId));
    };
}

IstasyonYazimi::KalemAkisi::Gonderim IstasyonYazimi::kalemGonderimi(const Json &govde) const {
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    return [istemci, govde](QString islemId) {
        // Only these fields are sent. The kart_ad in the body stays local and names the product in
        // the list of recent saves.
        return istemci->transferKalemi(govde.value("kart_id", qint64(0)),
                                       QString::fromStdString(govde.value("mod", std::string("ekle"))),
                                       govde.value("transfer_id", qint64(0)), govde.value("miktar", 0.0),
                                       std::move(islemId));
    };
}

// When both flows are open, the movement comes first; the transfer line gets its turn once the
// movement is settled.
YazmaAkisiTemeli *IstasyonYazimi::acikAkis() const {
    if (hareketAkisi_->asama() == YazmaAsamasi::belirsiz)
        return hareketAkisi_;
    if (kalemAkisi_->asama() == YazmaAsamasi::belirsiz)
        return kalemAkisi_;
    return nullptr;
}

bool IstasyonYazimi::belirsiz() const {
    return acikAkis() != nullptr;
}

QString IstasyonYazimi::belirsizMetni() const {
    const YazmaAkisiTemeli *a = acikAkis();
    if (!a)
        return {};
    // The kind of write decides both what the text calls the line and where the user is told to
    // look for it.
    const bool kalem = a == kalemAkisi_;
    const QString ozet = QString::fromStdString(a->ek().value("ozet", std::string()));
    const QString ne =
        kalem ? QStringLiteral("transfere eklenen satırın") : QStringLiteral("kaydedilen satırın");
    const QString nerede =
        kalem ? QStringLiteral("transferin kalemlerinden") : QStringLiteral("son hareketlerden");
    // All three parts go into one arg call, which replaces them in a single pass: a product name
    // that contains %3 is not expanded again. A restored write reads "Daha önce kaydedilen
    // satırın"; otherwise the first letter is raised, as in "Kaydedilen satırın".
    return QStringLiteral(
               "%1%2 sonucu belirsiz: sunucudan net bir yanıt gelmedi. Kaydın düşüp düşmediğini %3 "
               "kontrol edin; aynı işlemle yeniden göndermek çift kayıt oluşturmaz.")
        .arg(geriYuklendi_ ? QStringLiteral("Daha önce ") + ne : ne.left(1).toUpper() + ne.mid(1),
             ozet.isEmpty() ? QString() : QStringLiteral(" (") + ozet + u')', nerede);
}

QCoro::Task<> IstasyonYazimi::bekleyenleriAl() {
    QPointer<IstasyonYazimi> ben(this);
    // Both flows are restored before the first wait, so the band and the checks for an open write
    // know of both from the start. The lambda rebuilds the sender from the stored body, because a
    // function cannot be kept on disk.
    const bool hareket =
        hareketAkisi_->bekleyeniGeriYukle([this](const Json &govde) { return hareketGonderimi(govde); });
    const bool kalem =
        kalemAkisi_->bekleyeniGeriYukle([this](const Json &govde) { return kalemGonderimi(govde); });
    if (!hareket && !kalem)
        co_return;
    geriYuklendi_ = true;
    Q_EMIT degisti();
    // The flows are children of the station and go with it. The wait on the first can outlast
    // them, so the second is reached through its own guard.
    QPointer<HareketAkisi> h(hareketAkisi_);
    QPointer<KalemAkisi> k(kalemAkisi_);
    if (hareket && h)
        co_await h->durumuSor();
    if (kalem && k)
        co_await k->durumuSor();
    if (!ben)
        co_return;
    // Only writes found stored are handled here. A false from sonucuIsle means the station is
    // gone, so the loop must leave without touching another member.
    for (YazmaAkisiTemeli *a :
         {static_cast<YazmaAkisiTemeli *>(hareketAkisi_), static_cast<YazmaAkisiTemeli *>(kalemAkisi_)})
        if (a->asama() == YazmaAsamasi::basarili &&
            !sonucuIsle(a, QString::fromStdString(a->ek().value("ozet", std::string()))))
            co_return;
    // A write that is still open keeps the mark, so that its later outcome is reported as the
    // previous line's and does not clear a newly scanned product.
    if (!belirsiz())
        geriYuklendi_ = false;
    Q_EMIT degisti();
}

QCoro::Task<bool> IstasyonYazimi::oncekiSonuclandi(YazmaAkisiTemeli *akis, Json govde) {
    YazmaAkisiTemeli *acik = acikAkis();
    // An equal body on the same flow is a repeat of the open line and may go at once. If 2 pieces
    // are open and the user now saves 3, the bodies differ and the open write is read back first.
    if (!acik || (acik == akis && acik->govde() == govde))
        co_return true;
    QPointer<IstasyonYazimi> ben(this);
    kaydediliyor_ = true;
    Q_EMIT degisti();
    YazmaSorgusu bulunan = YazmaSorgusu::ulasilamadi;
    if (acik == hareketAkisi_)
        bulunan = co_await hareketAkisi_->durumuSor();
    else
        bulunan = co_await kalemAkisi_->durumuSor();
    if (!ben)
        co_return false;
    kaydediliyor_ = false;
    if (bulunan == YazmaSorgusu::tamamlandi) {
        // Settled as stored: the line on screen goes only when the user saves it again, now
        // knowing that the earlier one is recorded.
        geriYuklendi_ = true;
        // The result can be ignored: even if the host's reload destroyed the station, nothing of
        // it is used after this call.
        sonucuIsle(acik, QString::fromStdString(acik->ek().value("ozet", std::string())));
        co_return false;
    }
    sorular_.bildir(QStringLiteral("Önceki satırın sonucu belirsiz"),
                    QStringLiteral("Bu satır gönderilmedi. Öncekini sonuçlandırın: kaydedilmişse "
                                   "“Kaydedilmiş”, değilse aynı işlemle yeniden gönderin."),
                    true);
    Q_EMIT degisti();
    co_return false;
}

template <class Akis>
QCoro::Task<> IstasyonYazimi::akistaYaz(Akis *akis, Json body, typename Akis::Gonderim gonderim,
                                        QString ozet) {
    QPointer<IstasyonYazimi> ben(this);
    const bool gidebilir = co_await oncekiSonuclandi(akis, body);
    if (!ben || !gidebilir)
        co_return;
    // The summary travels with the write as extra data, so later code can still name the line when
    // the screen shows another product.
    Json ek{{"ozet", ozet.toStdString()}};
    kaydediliyor_ = true;
    Q_EMIT degisti();
    try {
        // The same line as the open one goes again under its id: the server answers it with that
        // first answer and records nothing twice.
        co_await akis->yaz(std::move(body), std::move(gonderim), std::move(ek));
    } catch (...) {
        // Only the state error gets here: another write is open.
    }
    // The flow belongs to the station, so the station is checked before the flow's stage is read.
    if (ben && akis->asama() == YazmaAsamasi::belirsiz)
        co_await akis->durumuSor();
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    sonucuIsle(akis, ozet);
}

bool IstasyonYazimi::sonucuIsle(YazmaAkisiTemeli *akis, const QString &ozet) {
    // The host's reload may take the station with it.
    QPointer<IstasyonYazimi> ben(this);
    // Decided before the flow is reset, because the reset ends the use of its body. A movement
    // must match the whole body the screen would send now, so an edit made during the send keeps
    // the line; a transfer line is matched by its card id alone.
    const bool ekrandaki =
        akis->govde() &&
        (akis == hareketAkisi_
             ? *akis->govde() == govde()
             : satir_.urun() && akis->govde()->value("kart_id", qint64(0)) == satir_.urun()->id);
    // Read before the branches below clear the flag; it chooses the message and whether the line
    // on screen may go.
    const bool onceki = geriYuklendi_;
    switch (akis->asama()) {
    case YazmaAsamasi::basarili: {
        if (akis == hareketAkisi_) {
            // The result is copied out before sifirla. Without one, nothing is added to the recent
            // saves, but the write still counts as stored and the general message is used.
            const std::optional<DepoHareketSonucu> sonuc = hareketAkisi_->sonuc();
            if (sonuc)
                sonaEkle(sonuc->hareket);
            const QString mesaj = onceki ? QStringLiteral("Önceki satır sonuçlandı: kaydedilmiş")
                                  : sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj
                                                                     : QStringLiteral("Kaydedildi");
            hareketAkisi_->sifirla();
            sorular_.bildir(mesaj, ozet);
        } else {
            // The recent entry is built from the body that was sent, with the local time, so the
            // body must be copied before the reset.
            const Json g = kalemAkisi_->govde().value_or(Json::object());
            sonaEkle({.saat = QTime::currentTime().toString(QStringLiteral("HH:mm")),
                      .tip = QStringLiteral("transfer"),
                      .kartAd = QString::fromStdString(g.value("kart_ad", std::string())),
                      .miktar = g.value("miktar", 0.0)});
            kalemAkisi_->sifirla();
            sorular_.bildir(onceki ? QStringLiteral("Önceki satır sonuçlandı: transferde kayıtlı")
                                   : QStringLiteral("Transfere eklendi"),
                            ozet);
        }
        // With both flows open, settling one leaves the mark in place for the other.
        if (!belirsiz())
            geriYuklendi_ = false;
        sorular_.yenile();
        if (!ben)
            return false;
        // An earlier write that turns out stored leaves the screen alone, so the user can decide
        // whether the current line must still be saved.
        if (ekrandaki && !onceki) {
            if (akis == hareketAkisi_ && baslik_.acik()) {
                baslik_.kapat();
                Q_EMIT odakIstendi(IstasyonOdak::barkod);
            }
            siradaki();
        }
        Q_EMIT degisti();
        return true;
    }
    case YazmaAsamasi::belirsiz:
        // It may have been recorded: the host shows what the server has; the band says the rest.
        // Not in the failure colour: the band beside says what to check.
        sorular_.bildir(QStringLiteral("Sonuç belirsiz"), ozet, false);
        sorular_.yenile();
        if (!ben)
            return false;
        Q_EMIT degisti();
        return true;
    case YazmaAsamasi::hata: {
        // The message is taken before the reset. The reset frees the flow for a new write, while
        // the product and quantity stay on screen to be corrected and saved again.
        const QString mesaj = akis == hareketAkisi_
                                  ? (hareketAkisi_->hata() ? hareketAkisi_->hata()->message() : QString())
                                  : (kalemAkisi_->hata() ? kalemAkisi_->hata()->message() : QString());
        if (akis == hareketAkisi_)
            hareketAkisi_->sifirla();
        else
            kalemAkisi_->sifirla();
        if (!belirsiz())
            geriYuklendi_ = false;
        sorular_.bildir(mesaj.isEmpty() ? api_hata::kIslemTamamlanamadi : mesaj, {}, true);
        Q_EMIT degisti();
        return true;
    }
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        Q_EMIT degisti();
        return true;
    }
    return true;
}

// Takes the user's word that the open write is stored, then handles it like any other outcome.
// Flow and summary are fetched before the wait, since the stage and extra data may change during
// it.
QCoro::Task<> IstasyonYazimi::kaydedildiSay() {
    YazmaAkisiTemeli *a = acikAkis();
    if (kaydediliyor_ || !a)
        co_return;
    QPointer<IstasyonYazimi> ben(this);
    const QString ozet = QString::fromStdString(a->ek().value("ozet", std::string()));
    if (a == hareketAkisi_)
        co_await hareketAkisi_->kaydedildiSay();
    else
        co_await kalemAkisi_->kaydedildiSay();
    if (ben)
        sonucuIsle(a, ozet);
}

QCoro::Task<> IstasyonYazimi::yenidenGonder() {
    YazmaAkisiTemeli *a = acikAkis();
    if (kaydediliyor_ || !a)
        co_return;
    QPointer<IstasyonYazimi> ben(this);
    const QString ozet = QString::fromStdString(a->ek().value("ozet", std::string()));
    kaydediliyor_ = true;
    Q_EMIT degisti();
    if (a == hareketAkisi_) {
        co_await hareketAkisi_->tekrarDene();
        // A retry that again ends without a clear answer is followed by one read-back, so the user
        // gets a settled result where the server can give one.
        if (ben && hareketAkisi_->asama() == YazmaAsamasi::belirsiz)
            co_await hareketAkisi_->durumuSor();
    } else {
        co_await kalemAkisi_->tekrarDene();
        if (ben && kalemAkisi_->asama() == YazmaAsamasi::belirsiz)
            co_await kalemAkisi_->durumuSor();
    }
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    sonucuIsle(a, ozet);
}

// oncekiSonuclandi and sonucuIsle compare this body with the one sent. It must therefore depend
// only on the line and the header: a time or counter in it would make a repeat of the same line
// look like a different one.
Json IstasyonYazimi::govde() const {
    const std::optional<DepoKarti> &urun = satir_.urun();
    const bool giris = baslik_.giris();
    Json g = Json::object();
    g["kaynak"] = "istasyon";
    g["kart_id"] = urun ? urun->id : 0;
    g["tip"] = giris ? "giris" : "cikis";
    g["miktar"] = dpxSayiMetni(satir_.miktar()).toStdString();
    if (const std::optional<qint64> depo = baslik_.stokDeposu())
        g["depo_id"] = *depo;
    g["neden"] = giris ? std::string() : baslik_.neden().trimmed().toStdString();
    if (giris) {
        g["cari_id"] = idYaDaBos(baslik_.cariId());
        g["e_fatura_id"] = idYaDaBos(baslik_.eFaturaId());
        // A chosen e-invoice takes the place of the typed document number, which is then sent
        // blank.
        g["belge_no"] = baslik_.eFaturaId() ? std::string() : baslik_.belgeNo().trimmed().toStdString();
        // The four cost fields go together, and only when the price reads as a number. The price
        // goes as typed: 120 with tax included is sent as 120 with the flag and the rate, not as
        // the net 100 shown in the note.
        if (const std::optional<double> fiyat = dpxSayiOku(satir_.fiyatMetni(), depoFiyatKurali())) {
            g["birim_maliyet"] = dpxSayiMetni(*fiyat).toStdString();
            g["kdv_dahil"] = satir_.kdvDahil() ? 1 : 0;
            g["kdv_orani"] = urun ? urun->kdvOrani : 0.0;
            g["maliyet_guncelle"] = baslik_.maliyetGuncelle() ? 1 : 0;
        }
    } else {
        g["kime_verildi"] = baslik_.kimeVerildi().trimmed().toStdString();
        g["verilis_yeri_id"] = idYaDaBos(baslik_.verilisYeriId());
        g["proje_id"] = idYaDaBos(baslik_.projeId());
        g["teslim_alan"] = baslik_.teslimAlan().trimmed().toStdString();
    }
    return g;
}

// Newest first; once five are listed, a sixth pushes out the oldest.
void IstasyonYazimi::sonaEkle(const KayitliHareket &hareket) {
    sonlar_.prepend(hareket);
    while (sonlar_.size() > kSonlar)
        sonlar_.removeLast();
}

void IstasyonYazimi::siradaki() {
    satir_.temizle();
    tarama_.metinAyarla(QString());
    Q_EMIT degisti();
    Q_EMIT odakIstendi(IstasyonOdak::barkod);
}

// The caller decides what makes the product ready: a movement also needs the header's lists, a
// transfer line only the product.
bool IstasyonYazimi::satirHazir(bool urunHazir) {
    if (!urunHazir) {
        sorular_.bildir(QStringLiteral("Önce ürün okutun"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::barkod);
        return false;
    }
    // Written as a negation so that a value that is not a number is refused too, along with the 0
    // that unreadable text leaves.
    if (!(satir_.miktar() > 0)) {
        sorular_.bildir(QStringLiteral("Geçerli bir miktar girin"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::miktar);
        return false;
    }
    return true;
}

QCoro::Task<> IstasyonYazimi::kaydet() {
    // Transfer mode branches off before the checks below because transfereEkle makes its own,
    // including the one for a save in progress.
    if (baslik_.transfer()) {
        co_await transfereEkle();
        co_return;
    }
    if (kaydediliyor_)
        co_return;
    if (!satirHazir(satir_.urun() && baslik_.listeler()))
        co_return;
    if (!baslik_.giris() && baslik_.neden().trimmed().isEmpty()) {
        // The reason is a header field, so the header is opened before the focus is sent there.
        baslik_.ac();
        sorular_.bildir(QStringLiteral("Çıkış hareketinde neden zorunlu"), {}, true);
        Q_EMIT odakIstendi(IstasyonOdak::neden);
        co_return;
    }
    // Short stock takes two presses: the first shows the warning and stops, the second finds it
    // shown and sends. Changing the quantity or product clears the flag, so the new line is
    // checked afresh.
    if (!baslik_.giris() && !satir_.uyariGosterildi()) {
        const std::optional<qint64> depo = baslik_.stokDeposu();
        const double stok = depo ? satir_.urun()->depodaki(*depo) : 0;
        // With 2 in stock, 5 going out warns, while exactly 2 passes. Without a warehouse the
        // stock counts as 0, so every quantity that reaches this point warns.
        if (stok < satir_.miktar()) {
            satir_.uyariGoster(QStringLiteral("Bu depoda ") + dpxSay(stok) + QStringLiteral(" var, ") +
                               dpxSay(satir_.miktar()) +
                               QStringLiteral(" çıkıyorsunuz. Onaylıyorsanız Kaydet'e tekrar basın."));
            // The warning stands just above the button: both must be seen before the second press.
            Q_EMIT gorunurYapIstendi(IstasyonHedef::kaydetDugmesi);
            co_return;
        }
    }
    Json body = govde();
    // The sender takes its copy here, before the body is moved into the call below.
    HareketAkisi::Gonderim gonderim = hareketGonderimi(body);
    QString ozet = satirOzeti(*satir_.urun(), satir_.miktar());
    co_await akistaYaz(hareketAkisi_, std::move(body), std::move(gonderim), std::move(ozet));
}

QCoro::Task<> IstasyonYazimi::transfereEkle() {
    if (kaydediliyor_)
        co_return;
    // Reached only from kaydet, which has checked that the header is in transfer mode; any other
    // caller must do the same before this dereference.
    const TransferKipi transfer = *baslik_.transfer();
    if (transfer.transferId <= 0) {
        sorular_.bildir(QStringLiteral("Önce bir transfer açın"),
                        QStringLiteral("Çıkış ve hedef deposu belirlenmiş bir sevkiyat gerekiyor."), true);
        co_return;
    }
    if (!transfer.acik) {
        sorular_.bildir(QStringLiteral("Bu transfer kapanmış, kalem eklenemez."), {}, true);
        co_return;
    }
    if (!satirHazir(satir_.urun().has_value()))
        co_return;
    const DepoKarti kart = *satir_.urun();
    const double miktar = satir_.miktar();
    Json body{{"transfer_id", transfer.transferId},
              {"kart_id", kart.id},
              {"miktar", miktar},
              {"mod", "ekle"},
              {"kart_ad", kart.ad.toStdString()}};
    KalemAkisi::Gonderim gonderim = kalemGonderimi(body);
    QString ozet = satirOzeti(kart, miktar);
    co_await akistaYaz(kalemAkisi_, std::move(body), std::move(gonderim), std::move(ozet));
}

QCoro::Task<> IstasyonYazimi::yeniVerilisYeri() {
    QPointer<IstasyonYazimi> ben(this);
    if (!sorular_.verilisYeriAdi)
        co_return;
    // The question is called through a local copy: if it is a coroutine lambda, its captures live
    // in the function object, and the copy keeps them alive through the wait even if the station's
    // owner goes.
    const auto sor = sorular_.verilisYeriAdi;
    const std::optional<QString> ad = co_await sor();
    if (!ben || !ad || ad->isEmpty())
        co_return;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString yeniAd = *ad;
    // yanitiBekle hands back a value or an error as data, so the station can be checked once
    // before either is used.
    QCoro::Task<IstekYaniti<IdAd>> gorev = yanitiBekle(istemci.verilisYeriKaydet(std::move(yeniAd)));
    IstekYaniti<IdAd> yanit = co_await std::move(gorev);
    std::optional<IdAd> &yer = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    if (!yer) {
        // Unlike bildir, this callback has no wrapper that tests it, and calling an empty
        // std::function throws.
        if (sorular_.hata)
            sorular_.hata(QStringLiteral("Veriliş yeri eklenemedi"), depoHataMetni(hata));
        co_return;
    }
    baslik_.verilisYeriEkle(*yer);
    sorular_.bildir(QStringLiteral("Veriliş yeri eklendi"), yer->ad);
}

} // namespace tarvix
