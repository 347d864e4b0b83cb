/*
 * Runs the sending of a quote by e-mail, WhatsApp or link, together with the pre-send check,
 * repeat sends, link cancelling and PDF archiving. A write sets a busy flag, builds its body,
 * takes an operation id for that body, awaits the server, settles the id, then refreshes the data
 * and reruns the check before the flag drops. Some refusals lead to a question to the user and one
 * more call of the same method. The object may be destroyed during any await, so its coroutines
 * test a QPointer before touching members again.
 */
#include "app/ekranlar/teklif/gonder/teklif_gonderim_akisi.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Strips spaces, brackets and plus signs, so that kapi can count the digits of a phone number
// however it was typed.
QString rakamlar(const QString &s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// An uncertain error means the write may or may not have reached the server; such errors keep
// their operation id and cause a refresh.
bool belirsizMi(const std::exception_ptr &hata) {
    return TeklifHata::den(hata).belirsiz();
}

} // namespace

// The default opener returns false for an address that siteAdresi does not accept, and opens
// nothing. ac is a replaceable field, so waAc reaches the browser through whatever the session's
// instance holds.
TeklifDisBaglanti::TeklifDisBaglanti()
    : ac([](const QUrl &adres) {
          if (!siteAdresi(adres.toString()))
              return false;
          siteyiAc(adres.toString());
          return true;
      }) {}

TeklifDisBaglanti &teklifDisBaglantiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeklifDisBaglanti>();
}

TklGonderimSorulari TklGonderimSorulari::varsayilan() {
    return {.onay =
                [](QWidget *baglam, QString baslik, QString etiket, DpxOnayAyari ayar) {
                    return dpxOnay(baglam, std::move(baslik), std::move(etiket), std::move(ayar));
                },
            .bildirim = [](QWidget *baglam, QString mesaj,
                           QString alt) { dpxBildirim(baglam, mesaj, {.alt = alt}); },
            .kopyala = [](QWidget *baglam, QString metin,
                          QString bildirim) { tklKopyala(baglam, metin, bildirim); },
            .hata =
                [](QWidget *baglam, QString baslik, QString detay) {
                    // The error box is started but not awaited: a QCoro task runs on after its
                    // Task object is dropped, so the caller goes on while the box is open.
                    QCoro::Task<> kutu = dpxHata(baglam, std::move(baslik), std::move(detay));
                    Q_UNUSED(kutu);
                }};
}

TeklifGonderimAkisi::TeklifGonderimAkisi(Kapsayici &oturum, qint64 belgeId, TklGonderimSorulari sorular,
                                         QObject *ust)
    : QObject(ust), oturum_(oturum), belgeId_(belgeId), sorular_(std::move(sorular)) {}

void TeklifGonderimAkisi::bildir(QString metin, bool hata) {
    bildirim_ = std::move(metin);
    bildirimHata_ = hata;
    Q_EMIT degisti();
}

void TeklifGonderimAkisi::mesgulAyarla(bool m) {
    mesgul_ = m;
    Q_EMIT degisti();
}

void TeklifGonderimAkisi::hataGoster(std::exception_ptr hata) {
    bildir(tklHataMetni(std::move(hata)), true);
}

// Gives the operation id for a write. While yer holds the same body, the same id is returned, so
// pressing again after an uncertain result repeats the earlier operation instead of starting
// another. Any change of the body, such as an edited subject, makes a new id.
QString TeklifGonderimAkisi::kimlikIcin(std::optional<Bekleyen> &yer, const Json &govde) {
    const std::string metin = govde.dump();
    if (!yer || yer->govde != metin)
        yer = Bekleyen{metin, modulIslemIdUret()};
    return yer->kimlik;
}

// A success or a definite refusal ends the operation, and the next press gets a new id even for
// the same body. An uncertain error keeps the id for the repeat.
void TeklifGonderimAkisi::sonuclandi(std::optional<Bekleyen> &yer, const std::exception_ptr &hata) {
    if (!hata || !belirsizMi(hata))
        yer.reset();
}

// The message and the duplicate result belong to the channel being left. Dropping mukerrer_ also
// matters to yenidenGonder, which would otherwise reuse the old channel and recipients.
void TeklifGonderimAkisi::kanalSec(int yeni) {
    kanal = yeni;
    bildirim_.clear();
    bildirimHata_ = false;
    mukerrer_.reset();
    Q_EMIT degisti();
}

// Moves the typed text into the recipient list, splitting it at commas, semicolons and white
// space. Parts that do not look like an address are skipped, and an address already listed is not
// added twice; that comparison is case-sensitive.
void TeklifGonderimAkisi::aliciEkle() {
    static const QRegularExpression kAyrac(QStringLiteral("[,;\\s]+"));
    static const QRegularExpression kAdres(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    bool eklendi = false;
    for (const QString &p : aliciGirdisi.split(kAyrac)) {
        const QString a = p.trimmed();
        if (a.isEmpty() || !kAdres.match(a).hasMatch())
            continue;
        if (!alicilar.contains(a)) {
            alicilar << a;
            eklendi = true;
        }
    }
    // One new address is enough to clear the whole input, including any part that was skipped. If
    // nothing was added the text stays, so the user can correct it.
    if (eklendi || aliciGirdisi.trimmed().isEmpty())
        aliciGirdisi.clear();
    Q_EMIT degisti();
}

void TeklifGonderimAkisi::aliciSil(const QString &adres) {
    alicilar.removeAll(adres);
    Q_EMIT degisti();
}

// Fills the form once, as soon as both the detail and the send data are there; until then each
// call does nothing. Later calls leave the form alone, so a data refresh does not overwrite what
// the user typed. No signal is emitted here.
void TeklifGonderimAkisi::varsayilanlariDoldur(const TeklifDetay *detay, const TeklifGonderimVerisi *veri) {
    if (doldu_ || !detay || !veri)
        return;
    doldu_ = true;
    const QString eposta = detay->belge.alan("cari_mail").trimmed();
    if (!eposta.isEmpty())
        alicilar << eposta;
    konu = veri->varsayilanKonu.isEmpty() ? detay->belge.gorunenNo() + QStringLiteral(" · ") +
                                                tklBelgeTuruEtiketi(detay->belge.belgeTuru())
                                          : veri->varsayilanKonu;
    mesaj = veri->varsayilanMetin;
    telefon = detay->belge.alan("cari_tel");
    waMesaj = veri->waMetin;
}

// Collects the state of the chosen channel and leaves the decision to tklGonderimKapisi; metin is
// the text for a missing recipient.
TeklifGonderimKapisi TeklifGonderimAkisi::kapi(const TeklifIzinleri &izinler, const QString &durumKod) const {
    bool var = false;
    QString metin;
    if (kanal == Eposta) {
        // Typed text with an @ counts as a recipient before it is in the list, because gonder
        // calls aliciEkle first.
        var = !alicilar.isEmpty() || aliciGirdisi.contains(u'@');
        metin = QStringLiteral("En az bir e-posta alıcısı girin.");
    } else if (kanal == Whatsapp) {
        var = rakamlar(telefon).size() >= 10;
        metin = QStringLiteral("Geçerli bir telefon numarası girin.");
    } else {
        // For a link there is no recipient; the condition is that the server has not reported
        // links as unavailable, which basarisiz records.
        var = !baglantiYok_;
        metin = TeklifHata::kBaglantiYok;
    }
    // The kontrol pointer refers into kontrol_, so it is good for this call but must not be kept,
    // since the next kontrolEt replaces the value.
    return tklGonderimKapisi({.durumKod = durumKod,
                              .mesgul = mesgul_,
                              .aliciMetni = metin,
                              .aliciVar = var,
                              .kontrol = kontrol_ ? &*kontrol_ : nullptr,
                              .kontrolHatasi = bool(kontrolHatasi_),
                              .kontrolSuruyor = kontrolSuruyor_,
                              .onayYetkisi = izinler.onayla,
                              .gonderYetkisi = izinler.gonder});
}

// Text for a send the server recognised as a repeat; the flag is false when the earlier send
// succeeded and true when its outcome is bad or unknown. Without a duplicate there is no text.
std::optional<std::pair<QString, bool>>
TeklifGonderimAkisi::mukerrerMetni(const TeklifGonderimVerisi *veri) const {
    if (!mukerrer_)
        return std::nullopt;
    if (mukerrer_->basarili)
        return std::pair{
            QStringLiteral("Bu PDF bu alıcılara zaten gönderilmiş; aynı gönderim tekrarlanmadı."), false};
    const TeklifGonderimKaydi *kayit = nullptr;
    // The earlier attempt is looked up in the history by its id. Without the history or a positive
    // id it stays null, and the text says the result is unknown.
    if (veri && mukerrer_->gonderimId > 0)
        for (const TeklifGonderimKaydi &k : veri->gecmis)
            if (k.id == mukerrer_->gonderimId)
                kayit = &k;
    QStringList c;
    c << (mukerrer_->mesaj.isEmpty() ? QStringLiteral("Bu gönderim daha önce denenmiş.") : mukerrer_->mesaj);
    QString onceki = QStringLiteral("Önceki deneme: ") +
                     (kayit ? kayit->durumEtiketi() : QStringLiteral("sonucu bilinmiyor"));
    if (kayit && !kayit->hata.isEmpty())
        onceki += QStringLiteral(" (") + kayit->hata + u')';
    onceki +=
        QStringLiteral(" — teklif müşteriye ULAŞMAMIŞ olabilir. \"Yeniden gönder\" yeni bir gönderim yapar.");
    c << onceki;
    // An attempt that is unknown or still queued may yet be delivered, so the text warns of two
    // e-mails.
    if (!kayit || kayit->durum == u"kuyrukta")
        c << QStringLiteral("Önceki deneme hâlâ sürüyorsa müşteri iki e-posta alabilir.");
    return std::pair{c.join(u' '), true};
}

// Builds the request body, whose dump is also the key for the operation id. Given recipients
// replace the form's list and a given repeat number replaces tekrarNo_; every other value comes
// from the form as it is now.
Json TeklifGonderimAkisi::govde(const std::optional<QStringList> &verilen, const QString &kanalMetni,
                                bool sifirFiyatOnay, std::optional<qint64> tekrar) const {
    Json g{{"kanal", kanalMetni.toStdString()}};
    if (kanalMetni == u"whatsapp") {
        g["telefon"] = telefon.trimmed().toStdString();
        g["mesaj"] = waMesaj.toStdString();
    } else {
        Json l = Json::array();
        for (const QString &a : verilen ? *verilen : alicilar)
            l.push_back(a.toStdString());
        g["alicilar"] = std::move(l);
        g["konu"] = konu.trimmed().toStdString();
        g["mesaj"] = mesaj.toStdString();
    }
    g["link_ekle"] = linkEkle;
    g["aksiyon"] = aksiyon;
    g["gun"] = gun;
    g["tekrar_no"] = tekrar ? *tekrar : tekrarNo_;
    // The key is present only after consent. The body therefore differs from the refused one, and
    // the confirmed send gets its own operation id.
    if (sifirFiyatOnay)
        g["sifir_fiyat_onay"] = 1;
    return g;
}

// Asks the server whether the quote can be sent and stores the answer for kapi.
QCoro::Task<> TeklifGonderimAkisi::kontrolEt() {
    QPointer<TeklifGonderimAkisi> ben(this);
    // Overlapping checks are numbered and only the newest may store its answer. If check 3 starts
    // while 2 is waiting, the reply to 2 finds kontrolSira_ at 3 and is dropped, and
    // kontrolSuruyor_ stays true until 3 answers.
    const int sira = ++kontrolSira_;
    kontrolSuruyor_ = true;
    kontrolHatasi_ = nullptr;
    Q_EMIT degisti();
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<TeklifKontrol>> gorev = yanitiBekle(c.kontrol(belgeId_));
    auto [sonuc, hata] = co_await std::move(gorev);
    // ben comes first, because kontrolSira_ is a member and cannot be read once the object is
    // gone.
    if (!ben || sira != kontrolSira_)
        co_return;
    kontrol_ = std::move(sonuc);
    kontrolHatasi_ = hata;
    kontrolSuruyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> TeklifGonderimAkisi::anaDugme() {
    if (kanal == Baglanti) {
        co_await linkOlustur(false);
    } else {
        GonderAyari ayar;
        co_await gonder(std::move(ayar));
    }
}

// Sends by e-mail or WhatsApp. Recipients given in ayar bypass the form's list; it calls itself
// again when the user accepts a condition the server raised.
QCoro::Task<> TeklifGonderimAkisi::gonder(GonderAyari ayar) {
    QPointer<TeklifGonderimAkisi> ben(this);
    if (mesgul_)
        co_return; // one press sends once
    if (kanal == Eposta && !ayar.alicilar)
        aliciEkle();
    // Given recipients always mean e-mail, even while the WhatsApp channel is open, as when
    // resending from the history.
    const QString kanalMetni =
        !ayar.alicilar && kanal == Whatsapp ? QStringLiteral("whatsapp") : QStringLiteral("eposta");
    // Copied before the await, so the notice and the duplicate record name those the mail went to,
    // even if the list is edited meanwhile.
    const QStringList kopya = ayar.alicilar ? *ayar.alicilar : alicilar;
    // Set before the first co_await, so a second press already stops at the guard above.
    mesgul_ = true;
    bildirim_.clear();
    bildirimHata_ = false;
    mukerrer_.reset();
    Q_EMIT degisti();
    Json g = govde(ayar.alicilar, kanalMetni, ayar.sifirFiyatOnay, ayar.tekrar);
    QString kimlik = kimlikIcin(gonderKimligi_, g);
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<TeklifGonderSonucu>> gorev =
        yanitiBekle(c.gonder(belgeId_, std::move(g), std::move(kimlik)));
    auto [sonuc, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    sonuclandi(gonderKimligi_, hata);
    // A duplicate sent nothing new. Its recipients and channel are kept for mukerrerMetni and
    // yenidenGonder, and the busy flag is dropped here because this path returns before
    // yazmaBitti.
    if (sonuc && sonuc->mukerrer) {
        mukerrer_ = sonuc;
        mukerrerAlicilar_ = kanalMetni == u"whatsapp" ? QStringList{telefon.trimmed()} : kopya;
        mukerrerKanal_ = kanalMetni;
        tklTazele(oturum_);
        mesgulAyarla(false);
        co_return;
    }
    std::optional<TeklifHata> h;
    if (sonuc) {
        // The repeat number applied to this send; the next one starts from 0 again.
        tekrarNo_ = 0;
        if (kanalMetni == u"whatsapp") {
            // Kept even if WhatsApp does not open, so that waOnayla can still mark this send by
            // its id.
            waBekleyen_ = sonuc;
            if (waAc(sonuc->url))
                bildir(sonuc->not_.isEmpty() ? QStringLiteral("WhatsApp açıldı. Mesajı gönderdikten sonra "
                                                              "\"Gönderdim\" ile işaretleyin.")
                                             : sonuc->not_,
                       false);
            else
                bildir(QStringLiteral("WhatsApp bağlantısı açılamadı."), true);
        } else {
            bildir(sonuc->mesaj.isEmpty() ? QStringLiteral("E-posta gönderildi.") : sonuc->mesaj, false);
            sonLink_ = sonuc->link;
            if (sorular_.bildirim)
                sorular_.bildirim(baglam_, QStringLiteral("Gönderildi"), kopya.join(QStringLiteral(", ")));
        }
    } else {
        h = TeklifHata::den(hata);
    }
    // Must finish before the questions below: it drops the busy flag, without which the repeated
    // gonder would return at its guard, and on a closed link service it turns linkEkle off for the
    // next body.
    co_await yazmaBitti(h);
    if (!ben || !h)
        co_return;
    // Asked once per send: the repeat carries the consent, so a second refusal of this kind ends
    // here with the error shown.
    if (h->kod() == 409 && h->sunucuKodu() == u"fiyat_bos" && !ayar.sifirFiyatOnay) {
        const bool evet = co_await sifirFiyatOnayi(*h);
        if (!ben || !evet)
            co_return;
        GonderAyari yeni{.alicilar = ayar.alicilar, .sifirFiyatOnay = true, .tekrar = ayar.tekrar};
        co_await gonder(std::move(yeni));
    } else if (h->baglantiKapali()) {
        const bool evet = co_await baglantisizOnayi(*h, kanalMetni);
        if (!ben || !evet)
            co_return;
        // Keeps recipients, repeat number and any zero-price consent; the body changes because
        // linkEkle is now false.
        GonderAyari yeni = ayar;
        co_await gonder(std::move(yeni));
    }
}

// Creates a link for the customer, shows it and copies it. The order of steps is that of gonder,
// with its own operation id.
QCoro::Task<> TeklifGonderimAkisi::linkOlustur(bool sifirFiyatOnay) {
    QPointer<TeklifGonderimAkisi> ben(this);
    if (mesgul_)
        co_return; // one press makes one link
    mesgul_ = true;
    bildirim_.clear();
    bildirimHata_ = false;
    Q_EMIT degisti();
    // This object is not sent; it serves as the key for the operation id. It must list each option
    // passed to the call below, or a changed option would reuse the id of the earlier request.
    Json g{{"gun", gun}, {"indirme", indirme}, {"aksiyon", aksiyon}, {"sifir", sifirFiyatOnay}};
    QString kimlik = kimlikIcin(linkKimligi_, g);
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<TeklifLinkSonucu>> gorev =
        yanitiBekle(c.linkOlustur(belgeId_, aksiyon, gun, indirme, sifirFiyatOnay, std::move(kimlik)));
    auto [sonuc, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    sonuclandi(linkKimligi_, hata);
    std::optional<TeklifHata> h;
    if (sonuc) {
        sonLink_ = sonuc->url;
        QString metin = QStringLiteral("Güvenli bağlantı oluşturuldu; belge kilitlendi.");
        if (const QString n = sonuc->arsivNotu(); !n.isEmpty())
            metin += u' ' + n;
        bildir(metin, false);
        if (!sonuc->url.isEmpty() && sorular_.kopyala)
            sorular_.kopyala(baglam_, sonuc->url, QStringLiteral("Bağlantı kopyalandı"));
    } else {
        h = TeklifHata::den(hata);
    }
    co_await yazmaBitti(h);
    if (!ben)
        co_return;
    // After consent the sifir value differs, so the second call gets a new id; sifirFiyatOnay then
    // prevents a third.
    if (h && h->kod() == 409 && h->sunucuKodu() == u"fiyat_bos" && !sifirFiyatOnay) {
        const bool evet = co_await sifirFiyatOnayi(*h);
        if (!ben || !evet)
            co_return;
        co_await linkOlustur(true);
    }
}

// Opens the address only if it parses strictly, uses https, has a host listed in kWaHostlari and
// carries no user name or password. Any other address gives false.
bool TeklifGonderimAkisi::waAc(const QString &adres) {
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || !kWaHostlari.contains(url.host()) ||
        !url.userInfo().isEmpty())
        return false;
    // An exception from the opener becomes false, so gonder shows its message and still reaches
    // yazmaBitti, which drops the busy flag.
    try {
        const TeklifDisBaglanti::Acici ac = teklifDisBaglantiProvider(oturum_).ac;
        return ac && ac(url);
    } catch (...) {
        return false;
    }
}

// Marks a WhatsApp message as sent by the user, either the given one or the one last opened.
// Without a positive id, or during another write, it does nothing.
QCoro::Task<> TeklifGonderimAkisi::waOnayla(std::optional<qint64> gonderimId) {
    QPointer<TeklifGonderimAkisi> ben(this);
    const qint64 id = gonderimId ? *gonderimId : (waBekleyen_ ? waBekleyen_->gonderimId : 0);
    if (id <= 0 || mesgul_)
        co_return;
    mesgulAyarla(true);
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(c.waOnayla(id));
    const auto [hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (!hata) {
        // Marking an older send must not clear a different one that is still waiting. After an
        // error the waiting send also stays, so the user can try again.
        if (waBekleyen_ && waBekleyen_->gonderimId == id)
            waBekleyen_.reset();
        bildir(QStringLiteral("WhatsApp gönderimi işaretlendi."), false);
        co_await sonrasi();
        if (!ben)
            co_return;
    } else {
        hataGoster(hata);
    }
    mesgulAyarla(false);
}

// Starts a deliberate new send after a duplicate or an earlier attempt. The duplicate's recipients
// and channel are copied first, because gonder resets mukerrer_.
QCoro::Task<> TeklifGonderimAkisi::yenidenGonder(QList<TeklifGonderimKaydi> gecmis) {
    const QStringList kime = mukerrer_ ? mukerrerAlicilar_ : alicilar;
    const QString kanalMetni =
        mukerrer_ ? mukerrerKanal_
                  : (kanal == Whatsapp ? QStringLiteral("whatsapp") : QStringLiteral("eposta"));
    // Also stored in the member, so if this attempt fails, a later press of the main button
    // carries the same number; a successful send sets it back to 0.
    tekrarNo_ = tklSonrakiTekrarNo(gecmis, kanalMetni, kime);
    GonderAyari ayar{.tekrar = tekrarNo_};
    // Left unset for WhatsApp, because given recipients would turn the send into an e-mail.
    if (kanalMetni == u"eposta")
        ayar.alicilar = kime;
    co_await gonder(std::move(ayar));
}

// Resends to the recipients of a history record without changing the form's list. The record and
// history are taken by value, since the coroutine reads the history again after the question. The
// repeat number goes through ayar, not through tekrarNo_.
QCoro::Task<> TeklifGonderimAkisi::kayittanYenidenGonder(TeklifGonderimKaydi kayit,
                                                         QList<TeklifGonderimKaydi> gecmis) {
    QPointer<TeklifGonderimAkisi> ben(this);
    const QStringList adresler = kayit.adresler();
    if (adresler.isEmpty() || !sorular_.onay)
        co_return;
    DpxOnayAyari ayar{.metin = QStringLiteral("Güncel PDF şu alıcılara yeni bir e-postayla gider: ") +
                               adresler.join(QStringLiteral(", ")),
                      .maddeler = {QStringLiteral("Formdaki alıcı listesi değişmez.")}};
    const bool evet = co_await sorular_.onay(baglam_, QStringLiteral("Yeniden gönderilsin mi?"),
                                             QStringLiteral("Gönder"), std::move(ayar));
    if (!ben || !evet)
        co_return;
    GonderAyari g{.alicilar = adresler,
                  .tekrar = tklSonrakiTekrarNo(gecmis, QStringLiteral("eposta"), adresler)};
    co_await gonder(std::move(g));
}

// Cancels a link after asking. The id enters iptalEdilen_ before the question, so a second press
// on the same link does nothing while the box is open, yet other links can be cancelled meanwhile.
// The id leaves the set on refusal, error and success alike.
QCoro::Task<> TeklifGonderimAkisi::linkIptal(qint64 linkId) {
    QPointer<TeklifGonderimAkisi> ben(this);
    if (iptalEdilen_.contains(linkId) || !sorular_.onay)
        co_return;
    iptalEdilen_.insert(linkId);
    Q_EMIT degisti();
    DpxOnayAyari ayar{.metin = QStringLiteral("Müşteri bu bağlantıyla belgeyi artık açamaz."),
                      .maddeler = {},
                      .tehlike = true};
    const bool evet = co_await sorular_.onay(baglam_, QStringLiteral("Bağlantı iptal edilsin mi?"),
                                             QStringLiteral("İptal et"), std::move(ayar));
    if (!ben)
        co_return;
    if (!evet) {
        iptalEdilen_.remove(linkId);
        Q_EMIT degisti();
        co_return;
    }
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(c.linkIptal(linkId));
    const auto [hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    iptalEdilen_.remove(linkId);
    Q_EMIT degisti();
    if (hata && sorular_.hata)
        sorular_.hata(baglam_, QStringLiteral("İptal edilemedi"), tklHataMetni(hata));
    // Runs after an error too, so the list shows what the server now holds for the link.
    tklTazele(oturum_);
}

// Archives the current PDF. It has its own flag instead of mesgul_, so it neither waits for a send
// nor blocks one.
QCoro::Task<> TeklifGonderimAkisi::arsivle() {
    QPointer<TeklifGonderimAkisi> ben(this);
    if (arsivleniyor_)
        co_return; // one press archives one PDF
    arsivleniyor_ = true;
    Q_EMIT degisti();
    // There are no options to compare, so the body is an empty object; the id is then reused for
    // as long as the last outcome is uncertain.
    QString kimlik = kimlikIcin(arsivKimligi_, Json::object());
    TeklifIstemci &c = teklifIstemciProvider(oturum_);
    std::exception_ptr hata;
    std::optional<TeklifArsivDosyasi> dosya;
    try {
        dosya = co_await c.pdfArsivle(belgeId_, std::move(kimlik));
    } catch (...) {
        // Kept as a pointer, because the outcome is handled after the try block, where success and
        // failure share the same clean-up.
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    sonuclandi(arsivKimligi_, hata);
    arsivleniyor_ = false;
    Q_EMIT degisti();
    if (hata) {
        if (sorular_.hata)
            sorular_.hata(baglam_, QStringLiteral("PDF üretilemedi"), tklHataMetni(hata));
        // An uncertain archive may have been made: the list shows what the server holds.
        if (belirsizMi(hata))
            tklTazele(oturum_);
        co_return;
    }
    if (sorular_.bildirim)
        sorular_.bildirim(baglam_, QStringLiteral("PDF arşivlendi"), dosya ? dosya->dosyaAdi : QString());
    tklTazele(oturum_);
}

// Names the items without a price and asks whether to go on. The names come from the server's
// refusal: an item with no name shows as "#17" from its id, and one with neither is left out.
QCoro::Task<bool> TeklifGonderimAkisi::sifirFiyatOnayi(TeklifHata hata) {
    QStringList adlar;
    for (const Json &k : tklL(azAlan(hata.veri(), "kalemler"))) {
        const qint64 id = crI(azAlan(k, "id"));
        QString ad = tklIlk(k, {"ad", "urun_adi"});
        if (ad.isEmpty() && id > 0)
            ad = u'#' + QString::number(id);
        // At most 8 names keep the box short; the rest are not mentioned.
        if (!ad.isEmpty() && adlar.size() < 8)
            adlar << ad;
    }
    // With no way to ask, the answer is no and nothing goes out at price 0.
    if (!sorular_.onay)
        co_return false;
    DpxOnayAyari ayar{.metin =
                          QStringLiteral("Bu kalemler müşteriye 0 fiyatla gidecek. Yine de gönderilsin mi?"),
                      .maddeler = adlar,
                      .tehlike = true};
    const bool evet = co_await sorular_.onay(baglam_, QStringLiteral("Fiyatı girilmemiş kalem var"),
                                             QStringLiteral("Yine de gönder"), std::move(ayar));
    co_return evet;
}

// Asks whether to send without a link. By now basarisiz has turned linkEkle off, and it stays off
// if the user declines.
QCoro::Task<bool> TeklifGonderimAkisi::baglantisizOnayi(TeklifHata hata, QString kanalMetni) {
    if (!sorular_.onay)
        co_return false;
    QStringList maddeler{
        QStringLiteral("\"Güvenli bağlantı ekle\" kapatıldı; belge bağlantısız gönderilir.")};
    // The placeholder is looked for in the text of the channel that was sent, since the two
    // messages are separate fields.
    if ((kanalMetni == u"whatsapp" ? waMesaj : mesaj).contains(QStringLiteral("{{link}}")))
        maddeler << QStringLiteral(
            "Mesajdaki {{link}} yerine \"(bağlantı oluşturulmadı)\" yazılır — isterseniz "
            "vazgeçip mesajı düzenleyin.");
    DpxOnayAyari ayar{.metin = hata.message(), .maddeler = maddeler};
    const bool evet = co_await sorular_.onay(baglam_, QStringLiteral("Güvenli bağlantı eklenemiyor"),
                                             QStringLiteral("Yine de gönder"), std::move(ayar));
    co_return evet;
}

// Shows the error and records a closed link service, which blocks the link channel in kapi and
// takes the link out of later bodies.
QCoro::Task<> TeklifGonderimAkisi::basarisiz(TeklifHata hata) {
    bildir(hata.message(), true);
    if (hata.baglantiKapali()) {
        baglantiYok_ = true;
        linkEkle = false;
    }
    // After these answers the quote on the server may differ from the one on screen, so data and
    // check are fetched again; other errors just show their message.
    if (hata.belirsiz() || hata.kod() == 422 || hata.kod() == 409)
        co_await sonrasi();
}

// Common end of gonder and linkOlustur. The busy flag drops last, after the refresh and the new
// check, so the button does not open on an outdated check.
QCoro::Task<> TeklifGonderimAkisi::yazmaBitti(std::optional<TeklifHata> hata) {
    QPointer<TeklifGonderimAkisi> ben(this);
    QCoro::Task<> is = hata ? basarisiz(*hata) : sonrasi();
    co_await is;
    if (ben)
        mesgulAyarla(false);
}

// The refresh is requested before the check is awaited, so the lists need not wait for its answer.
QCoro::Task<> TeklifGonderimAkisi::sonrasi() {
    tklTazele(oturum_);
    co_await kontrolEt();
}

} // namespace tarvix
