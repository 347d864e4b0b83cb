/*
 * Loads one JSON document per page and builds the page's widgets from it. DurumEkrani adopts a
 * DurumHali, connects its degisti signal to ciz() and then starts yukle(); ciz() passes the state
 * to DpxDurumAlani, whose builder calls the virtual icerik() with the stored document. The
 * e-invoice page also writes: its row button runs varsayilan(), which asks, posts the choice and
 * calls yukle() again, so the table is redrawn from the server's answer. The coroutines outlast a
 * single event, so they check a QPointer to their own object after waiting and before touching
 * members.
 */
#include "app/ekranlar/ayarlar/ekran/ayar_durum_ekranlari.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kGenelHata = QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");

// Only the value true counts.
bool bayrak(const Json &j, const char *a) {
    // The type is tested first because get<bool>() throws on a value that is not a boolean. So 1
    // and "true" both count as false.
    const Json &v = azAlan(j, a);
    return v.is_boolean() && v.get<bool>();
}

QString metin(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

QLabel *etiket(const QString &m, QWidget *ust, bool kalin = false, bool soluk = false) {
    auto *l = new QLabel(m, ust);
    // QLabel guesses the format by default, so a server text such as "<b>x</b>" would be rendered
    // as markup. Plain text shows it exactly as it came.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    if (kalin)
        f.setWeight(QFont::DemiBold);
    l->setFont(f);
    if (soluk) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Tema::Palet::gri500);
        l->setPalette(p);
    }
    return l;
}

QLabel *baslikHucresi(const QString &m, QWidget *ust) {
    // toUpper() ignores the locale and turns i into I, not İ. The headings passed in here contain
    // no i; one that does would need Turkish upper-casing.
    auto *l = etiket(m.toUpper(), ust, true, true);
    QFont f = l->font();
    // Scales the inherited size, so 10 points become 8.5. This needs a font sized in points, as
    // pointSizeF() returns -1 for one sized in pixels.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    return l;
}

// The tone follows tur, not the text; an empty or unknown tur stays grey. The object name is built
// from the text, so pills with the same text share one name.
QWidget *pil(const QString &m, const QString &tur, QWidget *ust) {
    DpxRenk ton = DpxRenk::gri;
    if (tur == u"giris")
        ton = DpxRenk::yesil;
    else if (tur == u"fire")
        ton = DpxRenk::amber;
    else if (tur == u"transfer")
        ton = DpxRenk::mavi;
    QWidget *p = ayPill(m, ton, ust);
    p->setObjectName(QStringLiteral("pil:") + m);
    return p;
}

// Compares with the exact texts that efDurumMetni() and etDurumMetni() return, so a wording
// changed there must change here too or the pill turns grey. "Yakında" and "Kurulmadı" fall
// through to the empty kind, which pil() draws in grey.
QString efTuru(const QString &durum) {
    if (durum == u"Aktif")
        return QStringLiteral("giris");
    if (durum == u"Pasif")
        return QStringLiteral("fire");
    return {};
}

// The question used unless onayAyarla() sets another. ad is taken by value because the coroutine
// is suspended while the dialog is open, when a caller's temporary would already be gone.
QCoro::Task<bool> varsayilanSor(QWidget *baglam, QString ad) {
    DpxOnayAyari ayar{.metin = QStringLiteral("Bundan sonraki fatura kesimleri bu entegratörle yapılır.")};
    const QString baslik = ad + QStringLiteral(" varsayılan olsun mu?");
    const QString dugme = QStringLiteral("Varsayılan yap");
    const bool tamam = co_await dpxOnay(baglam, baslik, dugme, ayar);
    co_return tamam;
}

} // namespace

// The order of the tests matters: an entry with yakinda, kurulu and aktif all true reads
// "Yakında". One with aktif but not kurulu reads "Kurulmadı", since aktif is only looked at for an
// installed integrator.
QString efDurumMetni(const Json &e) {
    if (bayrak(e, "yakinda"))
        return QStringLiteral("Yakında");
    if (bayrak(e, "kurulu"))
        return bayrak(e, "aktif") ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
    return QStringLiteral("Kurulmadı");
}

// Here aktif decides first, so a channel with aktif true and no kurulu is "Aktif", where
// efDurumMetni() would say "Kurulmadı".
QString etDurumMetni(const Json &k) {
    if (bayrak(k, "aktif"))
        return QStringLiteral("Aktif");
    return bayrak(k, "kurulu") ? QStringLiteral("Pasif") : QStringLiteral("Kurulmadı");
}

// Only a reference to oturum is kept, so it must outlive this object. Nothing is loaded yet;
// yukleniyor_ starts as true, so a page drawn before the first answer counts as loading.
DurumHali::DurumHali(Kapsayici &oturum, Tanim tanim, QObject *ust)
    : QObject(ust), oturum_(oturum), tanim_(std::move(tanim)) {}

QCoro::Task<> DurumHali::yukle() {
    // The page owns this object and can be closed while the request is under way. ben then becomes
    // null, and no member may be touched after the wait until it has been checked.
    QPointer<DurumHali> ben(this);
    yukleniyor_ = true;
    // The old failure is cleared but veri_ is kept, so the signal below lets the page show a first
    // load and a reload differently.
    hata_.reset();
    Q_EMIT degisti();
    AzIstemci &istemci = oturum_.al<AzIstemci>();
    // The outcome is gathered in locals, since the members are off limits until ben has been
    // checked. Both kinds of exception end up as a text, so none leaves the coroutine from the
    // request.
    std::optional<Json> veri;
    std::optional<QString> hata;
    try {
        QCoro::Task<Json> gorev = istemci.get(tanim_.yol);
        veri = co_await std::move(gorev);
    } catch (const ApiException &e) {
        hata = e.message();
    } catch (...) {
        hata = kGenelHata;
    }
    if (!ben)
        co_return;
    // A failed load leaves the earlier document in place, so veri_ and hata_ can both be set;
    // ciz() then prefers the document.
    if (veri)
        veri_ = std::move(veri);
    hata_ = hata;
    yukleniyor_ = false;
    Q_EMIT degisti();
}

DurumEkrani::DurumEkrani(Kapsayici &, DurumHali *hali, QWidget *ust) : QWidget(ust), hali_(hali) {
    // Besides ownership, this makes the page the state's parent(), which varsayilan() later uses
    // as the window for its messages.
    hali_->setParent(this);
    auto *kok = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    auto *sayfa = new QWidget(kaydirma);
    auto *d = dpxDikeyDuzen(sayfa, 12, {18, 18, 18, 18});
    const DurumHali::Tanim &t = hali_->tanim();
    auto *web = new DpxDugme({.etiket = t.webEtiketi,
                              .simge = Ikon{0xf35d},
                              .eylem = [yol = t.webYolu] { siteyiAc(yol); },
                              .ipucu = QStringLiteral("Web panelinde açılır")});
    web->setObjectName(QStringLiteral("ad-web"));
    d->addWidget(new DpxModulBaslik(
        {.simge = Ikon{0xf085}, .baslik = t.baslik, .altBaslik = t.altBaslik, .eylemler = {web}}, sayfa));
    cizgi_ = dpxMesgulCizgisi(2, sayfa);
    cizgi_->hide();
    d->addWidget(cizgi_);
    // The builder dereferences veri() without a test, so it may only run when a document exists.
    // ciz() reports that through the second argument of ayarla().
    alan_ = new DpxDurumAlani([this]() -> QWidget * { return hali_->icerik(*hali_->veri()); },
                              [this] { hali_->yukle(); }, sayfa);
    d->addWidget(alan_);
    d->addStretch(1);
    kaydirma->setWidget(sayfa);
    kok->addWidget(kaydirma);
    // Must come before yukle(), which runs at once up to its first wait and emits degisti on the
    // way. cizgi_ and alan_ must exist by then too, because ciz() uses both. Dropping the returned
    // task does not stop the load.
    connect(hali_, &DurumHali::degisti, this, &DurumEkrani::ciz);
    hali_->yukle();
}

void DurumEkrani::ciz() {
    // The thin line is for reloads only. During the first load there is no document, and alan_
    // shows the loading state instead.
    cizgi_->setVisible(hali_->yukleniyor() && hali_->veri());
    // A failed reload over a shown document shows nothing: the document stays.
    if (hali_->yukleniyor() && hali_->veri())
        return;
    // The first load passes no error and false, a failed first load its error and false, and a
    // loaded document no error and true. The end of a reload also arrives here, so the content is
    // handed over again then.
    alan_->ayarla(hali_->veri() ? std::nullopt : hali_->hata(), hali_->veri().has_value());
}

EFaturaDurumHali::EFaturaDurumHali(Kapsayici &oturum, QObject *ust)
    : DurumHali(oturum,
                {.yol = QStringLiteral("/ayar-durum/e-fatura"),
                 .baslik = QStringLiteral("E-Fatura Entegratörleri"),
                 .altBaslik = QStringLiteral("Bağlantı durumu ve varsayılan entegratör"),
                 .webEtiketi = QStringLiteral("Bilgileri düzenle"),
                 .webYolu = QStringLiteral("/ayarlar/e-fatura")},
                ust),
      onay_(varsayilanSor) {}

// Returns a new card without a parent, for the caller to place. It reads only the document given,
// so each load needs a fresh call.
QWidget *EFaturaDurumHali::icerik(const Json &veri) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, -1, {16, 12, 16, 16});
    // A missing or non-array "kartlar" gives an empty list and the notice below. An entry that is
    // not an object becomes an empty one, so it keeps its row with no flags set.
    const QList<Json> kartlar = [&] {
        QList<Json> l;
        const Json &k = azAlan(veri, "kartlar");
        if (k.is_array())
            for (const Json &e : k)
                l.append(e.is_object() ? e : Json::object());
        return l;
    }();
    if (kartlar.isEmpty()) {
        d->addWidget(etiket(QStringLiteral("Tanımlı entegratör yok."), govde, false, true));
        return new DpxKart(govde);
    }
    const bool yazabilir = bayrak(veri, "yazabilir");
    auto *tablo = new QWidget(govde);
    // Below 820 the table scrolls sideways instead of shrinking. At that width the last three
    // columns need at least 500 and the four gaps take 64, which leaves at most 256 for the first
    // two, shared about 3 to 2.
    tablo->setMinimumWidth(820);
    auto *g = new QGridLayout(tablo);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(10);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    g->setColumnMinimumWidth(2, 80);
    g->setColumnMinimumWidth(3, 180);
    g->setColumnMinimumWidth(4, 240);
    const QStringList basliklar{QStringLiteral("Entegratör"), QStringLiteral("Hesap"),
                                QStringLiteral("Ortam"), QStringLiteral("Durum"), QString()};
    for (int i = 0; i < basliklar.size(); ++i)
        g->addWidget(baslikHucresi(basliklar[i], tablo), 0, i);
    int r = 1;
    for (const Json &e : kartlar) {
        auto *ad = new QWidget(tablo);
        auto *ad_d = dpxDikeyDuzen(ad, 2);
        ad_d->addWidget(etiket(metin(e, "ad"), ad, true));
        ad_d->addWidget(etiket(metin(e, "aciklama"), ad, false, true));
        g->addWidget(ad, r, 0);
        g->addWidget(etiket(metin(e, "kimlik"), tablo), r, 1);
        const QString ortam = metin(e, "ortam");
        // The match is exact: a missing value, or "Prod" with a capital, is shown as "Test".
        g->addWidget(etiket(ortam == u"prod" || ortam == u"production" ? QStringLiteral("Canlı")
                                                                       : QStringLiteral("Test"),
                            tablo),
                     r, 2);
        auto *durum = new QWidget(tablo);
        auto *dd = dpxYatayDuzen(durum, 6);
        const QString dm = efDurumMetni(e);
        dd->addWidget(pil(dm, efTuru(dm), durum));
        if (bayrak(e, "varsayilan"))
            dd->addWidget(pil(QStringLiteral("Varsayılan"), QStringLiteral("transfer"), durum));
        dd->addStretch(1);
        g->addWidget(durum, r, 3);
        // aktif is not required, so an installed but passive integrator can also be made the
        // default. A document without yazabilir shows no buttons.
        if (yazabilir && bayrak(e, "kurulu") && !bayrak(e, "varsayilan") && !bayrak(e, "yakinda")) {
            // No busy state: each press sends its own request, as the server takes a repeat
            // of the same default as no change.
            auto *b = new DpxDugme({.etiket = QStringLiteral("Varsayılan yap"), .eylem = [this, tablo, e] {
                                        // e is the lambda's own copy, as kartlar is gone by the
                                        // time the button is pressed. tablo is an ancestor of the
                                        // button, so it still exists at the press.
                                        varsayilan(tablo, e);
                                    }});
            b->setObjectName(QStringLiteral("ad-varsayilan-") + metin(e, "anahtar"));
            g->addWidget(b, r, 4, Qt::AlignLeft);
        }
        ++r;
    }
    auto *kaydirma = dpxKaydirmaAlani(govde);
    kaydirma->setWidget(tablo);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setWidget() turns on background filling for the table, so it is switched off after that
    // call. With the viewport cleared as well, the card's own background shows through.
    kaydirma->viewport()->setAutoFillBackground(false);
    tablo->setAutoFillBackground(false);
    // Measured once all rows are in. With vertical scrolling off, the area must be as tall as the
    // table: a hint of 200 gives 220, the extra 20 leaving room for the sideways scroll bar.
    kaydirma->setMinimumHeight(tablo->sizeHint().height() + 20);
    d->addWidget(kaydirma);
    return new DpxKart(govde);
}

QCoro::Task<> EFaturaDurumHali::varsayilan(QWidget *baglam, Json entegrator) {
    QPointer<EFaturaDurumHali> ben(this);
    QPointer<QWidget> yer(baglam);
    QCoro::Task<bool> soru = onay_(baglam, metin(entegrator, "ad"));
    const bool tamam = co_await std::move(soru);
    // Refusing ends here with nothing sent. ben is tested first because the page may have closed
    // while the question was open, and oturum_ is a member.
    if (!ben || !tamam)
        co_return;
    AzIstemci &istemci = oturum_.al<AzIstemci>();
    QString mesaj;
    std::optional<QString> hata;
    try {
        Json govde{{"entegrator", metin(entegrator, "anahtar").toStdString()}};
        QCoro::Task<QString> gorev =
            istemci.post(QStringLiteral("/ayar-durum/e-fatura/varsayilan"), std::move(govde));
        mesaj = co_await std::move(gorev);
    } catch (const ApiException &e) {
        hata = e.message();
    } catch (...) {
        hata = kGenelHata;
    }
    if (!ben)
        co_return;
    // baglam is the table, which a reload may have replaced during the waits, so the messages are
    // shown over the page itself.
    QWidget *pencere = qobject_cast<QWidget *>(parent());
    if (hata) {
        // After a failure there is no reload; the table still shows the default it had before the
        // press.
        co_await dpxHata(pencere, QStringLiteral("Değiştirilemedi"), *hata);
        co_return;
    }
    dpxBildirim(pencere, mesaj);
    // The flags are not changed locally. The new document decides which row carries "Varsayılan",
    // and if this load fails the old table stays.
    co_await yukle();
}

ETicaretDurumHali::ETicaretDurumHali(Kapsayici &oturum, QObject *ust)
    : DurumHali(oturum,
                {.yol = QStringLiteral("/ayar-durum/e-ticaret"),
                 .baslik = QStringLiteral("E-Ticaret Ayarları"),
                 .altBaslik = QStringLiteral("Web sitesi, pazaryeri ve kargo bağlantılarının durumu"),
                 .webEtiketi = QStringLiteral("Bağlantıları düzenle"),
                 .webYolu = QStringLiteral("/ayarlar/e-ticaret")},
                ust) {}

QWidget *ETicaretDurumHali::icerik(const Json &veri) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    const QString site = metin(veri, "site_url");
    // Both parts are needed: an address without a stored key is still listed below, but with the
    // pill "Bağlı değil".
    const bool bagli = !site.isEmpty() && bayrak(veri, "site_anahtar_kayitli");
    auto *siteGovde = new QWidget;
    auto *sd = dpxDikeyDuzen(siteGovde, -1, {16, 8, 16, 16});
    sd->addWidget(etiket(site.isEmpty() ? QStringLiteral("Site adresi tanımlı değil.") : site, siteGovde));
    d->addWidget(
        new DpxKart(new DpxKartBasligi(Ikon{0xf0ac}, DpxRenk(DpxRenk::mavi).koyu(),
                                       QStringLiteral("Web sitesi"), QString(),
                                       pil(bagli ? QStringLiteral("Bağlı") : QStringLiteral("Bağlı değil"),
                                           bagli ? QStringLiteral("giris") : QString(), nullptr)),
                    siteGovde));
    auto *govde = new QWidget;
    auto *g = new QGridLayout(govde);
    g->setContentsMargins(16, 8, 16, 16);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(10);
    g->setColumnStretch(0, 3);
    g->setColumnMinimumWidth(1, 150);
    g->setColumnMinimumWidth(2, 140);
    g->addWidget(baslikHucresi(QStringLiteral("Kanal"), govde), 0, 0);
    g->addWidget(baslikHucresi(QStringLiteral("Durum"), govde), 0, 1);
    g->addWidget(baslikHucresi(QStringLiteral("Son test"), govde), 0, 2);
    int r = 1;
    // Anything other than an array leaves just the heading row.
    const Json &kanallar = azAlan(veri, "kanallar");
    if (kanallar.is_array())
        for (const Json &ham : kanallar) {
            const Json k = ham.is_object() ? ham : Json::object();
            g->addWidget(etiket(metin(k, "ad"), govde), r, 0);
            const QString dm = etDurumMetni(k);
            // The wrapper and its stretch keep the pill at its own width on the left; placed
            // straight in the grid it could fill the 150-wide column.
            auto *p = new QWidget(govde);
            auto *pd = dpxYatayDuzen(p);
            pd->addWidget(pil(dm, efTuru(dm), p));
            pd->addStretch(1);
            g->addWidget(p, r, 1);
            // An untested channel gets a dash, so azTarih() is only given non-empty text.
            const QString son = metin(k, "son_test");
            g->addWidget(etiket(son.isEmpty() ? QStringLiteral("—") : azTarih(son), govde), r, 2);
            ++r;
        }
    d->addWidget(new DpxKart(
        new DpxKartBasligi(Ikon{0xf0c1}, DpxRenk(DpxRenk::mor).koyu(), QStringLiteral("Bağlantılar")),
        govde));
    return w;
}

// The state is complete before the base constructor runs, so the load started there can already
// reach its icerik(). It is created without a parent because DurumEkrani adopts it.
EFaturaDurumEkrani::EFaturaDurumEkrani(Kapsayici &oturum, QWidget *ust)
    : DurumEkrani(oturum, new EFaturaDurumHali(oturum), ust) {
    setObjectName(QStringLiteral("EFaturaDurumEkrani"));
}

ETicaretDurumEkrani::ETicaretDurumEkrani(Kapsayici &oturum, QWidget *ust)
    : DurumEkrani(oturum, new ETicaretDurumHali(oturum), ust) {
    setObjectName(QStringLiteral("ETicaretDurumEkrani"));
}

} // namespace tarvix
