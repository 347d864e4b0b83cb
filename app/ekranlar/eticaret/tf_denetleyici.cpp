/*
 * Keeps the bulk price list's drafts and turns them into one queued send across the channels.
 * Pages arrive through the paged-list base, and ilkSayfaGeldi stores their products in bilinen_,
 * so a draft typed on one page can be sent from another. A send goes from gonderimKalemleri
 * through tfOnay's confirmation text to gonder, which hands the body to akis_ and turns the answer
 * into a report with tfRapor. The flags gonderiyor_ and webTazeleniyor_ keep a second send or site
 * refresh from starting meanwhile. After a wait, the coroutine methods check a QPointer to this
 * before they touch members again.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/tf_denetleyici.h"

#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"
#include "app/ekranlar/eticaret/et_ortak.h"

#include <QTimer>
#include <QUuid>

#include <cmath>

namespace tarvix {

namespace {

// Shared limit of the confirmation's loss lines and the report's error lines, so a large send
// cannot grow the dialog without end.
constexpr int kEnCokSatir = 12;

QString sayi(qsizetype n) {
    return QString::number(n);
}

// A session without an auth notifier or a signed-in user has no rights, so the answer is false and
// not an error.
bool hakVar(Kapsayici &oturum, const QString &hak) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    return auth && auth->state().user && auth->state().user->can(hak);
}

// Rethrows the stored exception to pick the text by its type. The handler for ApiException stands
// before the one for std::exception, so that its own message is shown without the general prefix.
QString hataMetni(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) { // a ModulHatasi too
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("İşlem tamamlanamadı: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return EtHata::kTamamlanamadi;
    }
}

// The bulk send under the flow's id. A refusal whose data holds "sonuclar" still gives the
// products' results; an accepted answer without them cannot tell what was queued: uncertain.
QCoro::Task<Json> topluGonder(const EtAktarim *aktarim, Json govde, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = TopluFiyatRepository::kTopluYolu,
                      .govde = govde,
                      .kimlik = kimlik};
    // The request is moved into hamIstek on the next line, so a copy is kept for reddet, which
    // needs it to describe a refusal.
    const ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim->hamIstek(std::move(istek));
    const Json &veri = azAlan(y.govde, "data");
    // Tested before the status: results per product are worth more than the refusal around them,
    // since tfRapor can then tell which products went through.
    if (veri.is_object() && azAlan(veri, "sonuclar").is_array())
        co_return veri;
    if (!etZarfKabul(y.durum, y.govde))
        aktarim->reddet(y, giden);
    throw EtHata(TopluFiyatRepository::kBeklenmeyen, y.durum, ApiErrorKind::invalidResponse, Json::object(),
                 true);
}

// The sender keeps its own copy of the body and passes on another at each call, so it can be
// called again with the same content. The aktarim pointer is borrowed and must outlive the flow's
// use of the sender.
SsYazmaAkisi::Gonderim topluGonderim(const EtAktarim *aktarim, Json govde) {
    return [aktarim, govde](QString kimlik) {
        return topluGonder(aktarim, govde, std::move(kimlik));
    };
}

} // namespace

// Goes over the products once, counting channels, differing prices, missing costs and web prices
// and collecting the loss lines, then builds the text from those counts. Expects at least one
// product; a single one gets wording of its own, with its channels named.
TfOnay tfOnay(const QList<TfGonderimKalemi> &kalemler, const QList<FiyatSutun> &sutunlar, bool karGizli) {
    TfOnay o;
    const bool tek = kalemler.size() == 1;
    int kanallar = 0, farkli = 0, maliyetsiz = 0, webli = 0;
    QStringList zararlar;
    for (const TfGonderimKalemi &k : kalemler) {
        const QList<PazaryeriOnizleme> on = onizle(k.urun, sutunlar, k.web, k.fiyat);
        kanallar += int(on.size());
        // The comparison adds 1 for a product whose channels now show more than one price, so the
        // counter counts products and not prices.
        farkli += mevcutOzet(k.urun, sutunlar).farkli > 1;
        maliyetsiz += k.urun.maliyet <= 0;
        webli += k.web;
        QStringList parca;
        for (const PazaryeriOnizleme &p : on)
            if (p.zarar()) {
                // A loss is a negative profit: the minus sign is written by hand and the amount
                // negated, so a profit of -12.50 does not show two signs.
                QString s = bulunmaEki(p.sutun.kod, p.sutun.label) + QStringLiteral(" −") + tl(-p.kar->kar);
                if (p.hucre.minFiyat)
                    s += QStringLiteral(" (zarar sınırı ") + tl(*p.hucre.minFiyat) + QLatin1Char(')');
                parca.append(s);
            }
        // One line per product with a loss, its channels joined by commas. A single product's line
        // leaves out name and price, which the text above it already gives.
        if (!parca.isEmpty())
            zararlar.append(
                (tek ? QString() : k.urun.ad + QStringLiteral(" (") + tl(k.fiyat) + QStringLiteral("): ")) +
                parca.join(QStringLiteral(", ")));
    }
    QString m;
    if (tek) {
        const TfGonderimKalemi &k = kalemler.first();
        QStringList adlar;
        for (const auto &e : eslesenler(k.urun, sutunlar, k.web))
            adlar.append(e.second.label);
        m = k.urun.ad + QLatin1Char('\n') + tl(k.fiyat) + QStringLiteral(" fiyatı ") + sayi(kanallar) +
            QStringLiteral(" kanala aynı gönderilecek: ") + adlar.join(QStringLiteral(", ")) +
            QLatin1Char('.');
    } else {
        m = sayi(kalemler.size()) + QStringLiteral(" ürün için toplam ") + sayi(kanallar) +
            QStringLiteral(
                " kanal fiyatı sıraya alınacak. Her ürünün fiyatı eşleştiği tüm pazaryerlerinde aynı olur");
        if (webli > 0)
            m += QStringLiteral("; ") + sayi(webli) + QStringLiteral(" üründe web sitesi de güncellenir");
        m += QLatin1Char('.');
    }
    if (farkli > 0)
        m += tek ? QStringLiteral("\nBu üründe pazaryerlerinde şu an farklı fiyat var; gönderince hepsi ") +
                       tl(kalemler.first().fiyat) + QStringLiteral(" olacak.")
                 : QLatin1Char('\n') + sayi(farkli) +
                       QStringLiteral(
                           " üründe pazaryerlerinde şu an farklı fiyat var; hepsi aynı fiyata çekilecek.");
    // With the profit hidden from this user, a missing cost is not mentioned either, since the
    // line would speak of a check the user may not see.
    if (maliyetsiz > 0 && !karGizli)
        m += QLatin1Char('\n') +
             (tek ? QStringLiteral("Bu ürünün") : sayi(maliyetsiz) + QStringLiteral(" ürünün")) +
             QStringLiteral(" maliyeti girilmemiş — kâr/zarar kontrolü yapılamadı.");
    m += QStringLiteral("\nFiyatı zaten aynı olan kanal gönderilmez.");
    if (!zararlar.isEmpty())
        m += QStringLiteral("\n\n⚠ Komisyon ve kargo düşülünce ZARARINA satacaksın:");
    o.metin = m;
    // One loss on one channel is enough to turn the whole confirmation into the warning form, with
    // its own title and button text.
    o.tehlikeli = !zararlar.isEmpty();
    o.baslik =
        o.tehlikeli ? QStringLiteral("Zararına satış uyarısı") : QStringLiteral("Tüm kanallara gönder");
    o.onayEtiketi = o.tehlikeli ? QStringLiteral("Yine de gönder") : QStringLiteral("Kuyruğa al");
    // With 15 loss lines the first 12 are listed and a last line says "… ve 3 ürün daha".
    o.ogeler = zararlar.mid(0, kEnCokSatir);
    if (zararlar.size() > kEnCokSatir)
        o.ogeler.append(QStringLiteral("… ve ") + sayi(zararlar.size() - kEnCokSatir) +
                        QStringLiteral(" ürün daha"));
    return o;
}

// Any error line makes the report a warning, even when other prices were queued. Without errors,
// nothing queued means the prices were already current, and otherwise the queued count is the
// title. temiz may be null when the caller has no drafts to clear.
TfGonderimSonucu tfRapor(const TopluSonuc &sonuc, const QHash<qint64, FiyatUrun> &bilinen,
                         const QList<FiyatSutun> &sutunlar, QList<qint64> *temiz) {
    TfGonderimSonucu r;
    QStringList satirlar;
    for (const TopluUrunSonuc &u : sonuc.sonuclar) {
        // A product counts as done when it has no error and at least one channel queued or skipped
        // for an equal price. One with neither stays out of temiz, so its draft is kept.
        if (u.hatalar.isEmpty() && u.gonderilen + u.atlanan > 0 && temiz)
            temiz->append(u.urunId);
        const auto b = bilinen.constFind(u.urunId);
        // A product missing from bilinen is named by its number, such as "#42", so its error is
        // still shown.
        const QString ad = b != bilinen.cend() ? b->ad : QStringLiteral("#") + QString::number(u.urunId);
        for (const auto &[kod, mesaj] : u.hatalar) {
            QString s = ad;
            // An error without a channel code concerns the product as a whole and gets no channel
            // name. A code that matches no column is shown as it stands.
            if (!kod.isEmpty()) {
                QString kanal = kod;
                for (const FiyatSutun &c : sutunlar)
                    if (c.kod == kod)
                        kanal = c.label;
                s += QStringLiteral(" · ") + kanal;
            }
            satirlar.append(s + QStringLiteral(": ") + mesaj);
        }
    }
    if (!satirlar.isEmpty()) {
        r.tur = TfGonderimSonucu::Tur::uyari;
        r.baslik = QString::number(sonuc.kuyrugaAlinan) +
                   QStringLiteral(" fiyat sıraya alındı, bazıları gönderilemedi");
        r.satirlar = satirlar.mid(0, kEnCokSatir);
    } else if (sonuc.kuyrugaAlinan < 1) {
        r.tur = TfGonderimSonucu::Tur::bildirim;
        r.baslik = QStringLiteral("Fiyatlar zaten güncel");
        r.metin = QString::number(sonuc.atlanan) + QStringLiteral(" kanalda fiyat aynı, gönderilmedi.");
    } else {
        r.tur = TfGonderimSonucu::Tur::bildirim;
        r.baslik = QString::number(sonuc.kuyrugaAlinan) + QStringLiteral(" fiyat sıraya alındı");
        r.metin = (sonuc.atlanan >= 1
                       ? QString::number(sonuc.atlanan) + QStringLiteral(" kanalda fiyat zaten aynıydı · ")
                       : QString()) +
                  QStringLiteral("Cron kısa sürede gönderecek.");
    }
    return r;
}

// QString::number writes a point and no grouping whatever the locale, so one replacement is
// enough: 1234.5 becomes "1234,50".
QString tfAyarMetni(const std::optional<double> &deger) {
    return deger ? QString::number(*deger, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) : QString();
}

std::optional<double> tfFiyatOku(const std::optional<QString> &metin) {
    return metin ? dpxSayiOku(*metin, etTutarKurali()) : std::nullopt;
}

// The tolerance matches the 2 decimals of tfAyarMetni: a stored 12.504 opens as "12,50", reads
// back as 12.50 and differs by 0.004, so an untouched field is not written. An emptied field
// leaves the stored value alone.
std::optional<double> tfYeniDeger(const QString &metin, const std::optional<double> &eski) {
    const std::optional<double> yeni = tfFiyatOku(metin);
    if (!yeni || (eski && std::abs(*yeni - *eski) < 0.005))
        return std::nullopt;
    return yeni;
}

// Takes its arguments by value, since the coroutine outlives the call that started it. Channels
// saved before a failure stay saved, so the result can hold both kaydedildi and hata.
QCoro::Task<TopluFiyatDenetleyici::AyarSonucu>
TopluFiyatDenetleyici::kanalAyarlariKaydet(QList<FiyatSutun> sutunlar,
                                           QHash<QString, TfKanalAlanlari> alanlar) {
    QPointer<TopluFiyatDenetleyici> ben(this);
    AyarSonucu r;
    for (const FiyatSutun &s : sutunlar) {
        // A channel missing from alanlar gives empty texts, which count as no change.
        const TfKanalAlanlari a = alanlar.value(s.kod);
        const std::optional<double> komisyon = tfYeniDeger(a.komisyon, s.komisyon);
        const std::optional<double> kargo = tfYeniDeger(a.kargo, s.kargo);
        if (!komisyon && !kargo)
            continue;
        try {
            // Each channel is a write of its own and gets a fresh id; the value left unchanged
            // goes as nullopt beside the changed one.
            co_await repo_.ayarKaydet(s.kod, komisyon, kargo,
                                      QUuid::createUuid().toString(QUuid::WithoutBraces));
        } catch (...) {
            r.hata = hataMetni(std::current_exception());
            co_return r;
        }
        // The controller may have gone during the wait; another round would read repo_ through a
        // dead object.
        if (!ben)
            co_return r;
        r.kaydedildi = true;
    }
    co_return r;
}

namespace {

// A free coroutine with the query by value: its frame owns the query, so a load under way does not
// lean on the lambda's argument.
QCoro::Task<FiyatListe> sayfaOku(TopluFiyatRepository *repo, TfSorgusu sorgu) {
    co_return co_await repo->liste(sorgu.filtre, sorgu.arama, sorgu.sayfa);
}

} // namespace

// The base is built before the members, so the page reader takes the repository from the session;
// repo_ is not yet bound at that point.
TopluFiyatDenetleyici::TopluFiyatDenetleyici(Kapsayici &oturum, QObject *ust)
    : SayfaliListe(
          [repo = &oturum.al<TopluFiyatRepository>()](TfSorgusu s) { return sayfaOku(repo, std::move(s)); },
          TfSorgusu{}, ust),
      oturum_(oturum), repo_(oturum.al<TopluFiyatRepository>()) {
    // The send has no read-back: an open one waits for the user, who sees the queue reloaded.
    akis_ = ssYazmaAkisi(oturum, TopluFiyatRepository::kTopluYolu, kTfTopluAnahtari, {}, this);
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemeMs));
}

// A new search starts at page 1 with the filter kept, because aramayla sets both.
void TopluFiyatDenetleyici::aramaUygula(const QString &metin) {
    sorguyuOku(aramayla(sorgu(), metin));
}

std::optional<QString> TopluFiyatDenetleyici::yukHatasi() const {
    const std::exception_ptr h = yuklemeHatasi();
    if (!h)
        return std::nullopt;
    return hataMetni(h);
}

bool TopluFiyatDenetleyici::fiyatHakki() const {
    return hakVar(oturum_, kTfFiyatHakki);
}
bool TopluFiyatDenetleyici::ayarHakki() const {
    return hakVar(oturum_, kTfAyarHakki);
}

void TopluFiyatDenetleyici::listeyiOku() {
    sorguyuOku(sorgu());
}

// A QCoro task starts at once and runs on when its handle is dropped, so callers need not wait;
// the outcome comes through the base's state.
void TopluFiyatDenetleyici::sorguyuOku(const TfSorgusu &sorgu) {
    QCoro::Task<> t = oku(sorgu, true);
    Q_UNUSED(t)
}

// Needs a loaded page, as liste() is dereferenced unchecked. A product seen again replaces its
// older copy in bilinen_, so drafts are judged by the latest prices and cost.
void TopluFiyatDenetleyici::ilkSayfaGeldi() {
    const FiyatListe &l = *liste();
    for (const FiyatUrun &u : l.items)
        bilinen_.insert(u.id, u);
    // Without the cost the profit filters mean nothing: the page stands unfiltered.
    if (l.karGizli && (filtre() == u"zarar" || filtre() == u"maliyetsiz"))
        sorguyuKoy({QString(), sorgu().arama, sorgu().sayfa});
    Q_EMIT sayfaGeldi();
    // The flag is set before the refresh starts: a successful refresh reloads the list and comes
    // back here, and a copy still marked stale would otherwise start another round.
    if (l.web && l.web->aktif && l.web->bayat && !otomatikYapildi_) {
        otomatikYapildi_ = true;
        QCoro::Task<std::optional<QString>> t = webTazele(false, true);
        Q_UNUSED(t)
    }
}

// Another filter starts at page 1, since the old page number belongs to a different result; the
// search is kept.
void TopluFiyatDenetleyici::filtreSec(const QString &anahtar) {
    if (anahtar == filtre())
        return;
    sorguyuOku({anahtar, sorgu().arama, 1});
}

void TopluFiyatDenetleyici::sayfayaGit(int sayfa) {
    sorguyuOku({filtre(), sorgu().arama, std::max(1, sayfa)});
}

// Blank text removes the draft. Text that is no valid price is kept as typed, and gecerliFiyat
// leaves it out of a send.
void TopluFiyatDenetleyici::taslakYaz(qint64 urun, const QString &metin) {
    if (metin.trimmed().isEmpty())
        taslaklar_.remove(urun);
    else
        taslaklar_.insert(urun, metin);
    Q_EMIT degisti();
}

// Clears the drafts of other pages too; the web set stays as it is.
void TopluFiyatDenetleyici::temizle() {
    taslaklar_.clear();
    Q_EMIT degisti();
}

void TopluFiyatDenetleyici::webSec(qint64 urun, bool dahil) {
    if (dahil)
        webSeti_.insert(urun);
    else
        webSeti_.remove(urun);
    Q_EMIT degisti();
}

// Touches just the shown page's products that have a web cell; choices made on other pages stay.
void TopluFiyatDenetleyici::sayfadaWeb(bool dahil) {
    if (!liste())
        return;
    for (const FiyatUrun &u : liste()->items)
        if (webHucresi(u, liste()->sutunlar)) {
            if (dahil)
                webSeti_.insert(u.id);
            else
                webSeti_.remove(u.id);
        }
    Q_EMIT degisti();
}

// Needs a draft, a known product and a price above zero: "0" or unreadable text gives none.
std::optional<double> TopluFiyatDenetleyici::gecerliFiyat(qint64 urun) const {
    const auto t = taslaklar_.constFind(urun);
    if (t == taslaklar_.cend() || !bilinen_.contains(urun))
        return std::nullopt;
    const std::optional<double> f = tfFiyatOku(*t);
    return f && *f > 0 ? f : std::nullopt;
}

QList<qint64> TopluFiyatDenetleyici::gecerliTaslaklar() const {
    QList<qint64> l;
    for (auto it = taslaklar_.cbegin(); it != taslaklar_.cend(); ++it)
        if (gecerliFiyat(it.key()))
            l.append(it.key());
    return l;
}

// True for a product with a web cell but no matching marketplace; false while no page is loaded.
bool TopluFiyatDenetleyici::yalnizSite(const FiyatUrun &u) const {
    const QList<FiyatSutun> sutunlar = liste() ? liste()->sutunlar : QList<FiyatSutun>{};
    return eslesenler(u, sutunlar).isEmpty() && webHucresi(u, sutunlar).has_value();
}

// A product found on the site alone goes there whatever the web set says, since it has no other
// channel to send to.
bool TopluFiyatDenetleyici::webDahil(const FiyatUrun &u) const {
    const QList<FiyatSutun> sutunlar = liste() ? liste()->sutunlar : QList<FiyatSutun>{};
    return webHucresi(u, sutunlar).has_value() && (webSeti_.contains(u.id) || yalnizSite(u));
}

// Both the confirmation and gonder pass through here, so the empty list during a send is what
// stops a second one.
QList<TfGonderimKalemi> TopluFiyatDenetleyici::gonderimKalemleri(const QList<qint64> &urunler) const {
    QList<TfGonderimKalemi> l;
    if (gonderiyor_)
        return l;
    for (qint64 id : urunler)
        if (const std::optional<double> f = gecerliFiyat(id)) {
            const FiyatUrun &u = bilinen_[id];
            l.append({u, *f, webDahil(u)});
        }
    return l;
}

// Builds the items anew from the current drafts. An empty result with Tur::yok means nothing was
// sent.
QCoro::Task<TfGonderimSonucu> TopluFiyatDenetleyici::gonder(QList<qint64> urunler) {
    QPointer<TopluFiyatDenetleyici> ben(this);
    const QList<TfGonderimKalemi> kalemler = gonderimKalemleri(urunler);
    TfGonderimSonucu r;
    if (kalemler.isEmpty() || !akis_)
        co_return r;
    QList<FiyatKalemi> fiyatlar;
    QSet<qint64> web;
    for (const TfGonderimKalemi &k : kalemler) {
        fiyatlar.append({k.fiyat, k.urun.id});
        if (k.web)
            web.insert(k.urun.id);
    }
    // The body alone decides the request id: the same set again after a lost answer goes under the
    // same id, so the server queues it once; a changed set is another write.
    Json govde = TopluFiyatRepository::topluGovdesi(fiyatlar, web);
    gonderiyor_ = true;
    Q_EMIT degisti();
    // The sender takes its copy of the body here, before the next line moves the body into the
    // flow.
    SsYazmaAkisi::Gonderim gonderim = topluGonderim(&ssAktarim(oturum_), govde);
    const SsYazmaSonucu s = co_await ssYaz(akis_, std::move(govde), std::move(gonderim));
    if (!ben)
        co_return r;
    gonderiyor_ = false;
    if (s.tamam) {
        QList<qint64> temiz;
        // Drafts go just for the products tfRapor finds done; those with an error stay for another
        // try.
        r = tfRapor(TopluSonuc::fromJson(s.zarf), bilinen_, liste() ? liste()->sutunlar : QList<FiyatSutun>{},
                    &temiz);
        for (qint64 id : temiz)
            taslaklar_.remove(id);
    } else if (s.belirsiz) {
        // Nobody can tell what was queued: the drafts stay and the queue is read again first.
        r.tur = TfGonderimSonucu::Tur::belirsiz;
        r.baslik = QStringLiteral("Sonuç belirsiz");
        r.metin = akis_ && akis_->hata() ? akis_->hata()->message() : ModulHatasi::kBelirsiz;
    } else {
        r.tur = TfGonderimSonucu::Tur::hata;
        r.baslik = QStringLiteral("Fiyatlar gönderilemedi");
        r.metin = s.hata;
    }
    Q_EMIT degisti();
    // A refused send queued nothing, so the page is still right; in the other cases prices or the
    // queue may have changed.
    if (r.tur != TfGonderimSonucu::Tur::hata)
        listeyiOku();
    co_return r;
}

// A second call during a refresh ends at once without an error. With sessiz set the result is
// nullopt even on failure.
QCoro::Task<std::optional<QString>> TopluFiyatDenetleyici::webTazele(bool zorla, bool sessiz) {
    QPointer<TopluFiyatDenetleyici> ben(this);
    if (webTazeleniyor_)
        co_return std::nullopt;
    webTazeleniyor_ = true;
    Q_EMIT degisti();
    std::optional<FiyatTazelemeSonucu> sonuc;
    std::optional<QString> hata;
    try {
        sonuc = co_await repo_.webTazele(zorla);
    } catch (...) {
        hata = hataMetni(std::current_exception());
    }
    if (!ben)
        co_return std::nullopt;
    webTazeleniyor_ = false;
    Q_EMIT degisti();
    // A skipped refresh changed nothing, so it causes no reload and no error.
    if (sonuc && sonuc->ok && !sonuc->atlandi)
        listeyiOku();
    else if (sonuc && !sonuc->ok && !sessiz)
        hata = sonuc->mesaj.isEmpty() ? QStringLiteral("Site köprüsü yanıt vermedi.") : sonuc->mesaj;
    co_return sessiz ? std::nullopt : hata;
}

} // namespace tarvix
