/*
 * Builds the modal box that confirms a paid purchase and offers it to callers as one awaitable
 * call. The constructor creates the widgets once, together with a flow object that holds the tick,
 * the stage, the error and the result. yenile() then repaints the box from that flow and the last
 * balance read, whenever the flow signals degisti and when a balance read starts or ends.
 * bakiyeOku() also turns the balance into a block on the flow, and the flow decides whether the
 * pay button acts. When a result is ready, bitti is emitted; glSatinAlOnayi() answers it by
 * copying the result and closing the dialog.
 */
#include "app/ekranlar/geliver/geliver_satin_al_onayi.h"

#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The returned layout has no parent yet: the caller must add it to another layout or set it on a
// widget, which is also when the two labels get their parent.
QHBoxLayout *tutarSatiri(const QString &etiket, QLabel *deger) {
    auto *d = new QHBoxLayout;
    d->addWidget(glYazi(etiket, 12.4, QFont::Normal, P::gri600));
    d->addStretch(1);
    deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->addWidget(deger);
    return d;
}

// Cuts only ids longer than 12 characters: a 20-character id becomes its first 12 and an ellipsis,
// a 12-character one stays whole.
QString teklifKisa(const QString &id) {
    return id.size() > 12 ? id.left(12) + QStringLiteral("…") : id;
}

// Which offer the shipment was bought with, when it is not the one the box shows.
QString baskaTeklifMetni(const Json &govde, const std::optional<GlSatinAlmaSonucu> &sonuc,
                         const GlTeklif &t) {
    // Without a result, or with one that names no carrier, the sentence starts with the general
    // word "Teklif".
    const QString firma = sonuc && !sonuc->firma.isEmpty() ? sonuc->firma : QStringLiteral("Teklif");
    const QString teklif = QString::fromStdString(govde.value("offer_id", std::string()));
    // Both branches end in a temporary Json, a copy in the first case, and the const reference
    // keeps it alive to the end of the function.
    const Json &tutar = govde.contains("onay_toplam") ? govde.at("onay_toplam") : Json();
    QString metin = firma + QStringLiteral(" (teklif ") + teklifKisa(teklif) + u')';
    // A missing or non-numeric total just leaves the amount out of the sentence.
    if (tutar.is_number())
        metin += QStringLiteral(", ") + glTutar(tutar.get<double>(), t.para);
    return QStringLiteral("Bu gönderi daha önce ") + metin +
           QStringLiteral(" ile satın alınmış. Bu teklif için ödeme yapılmadı.");
}

} // namespace

// yukleUrl_ starts with what GlOzet gives for an empty object, so the top-up button has its
// address before the first summary arrives and keeps it if that read fails.
GlSatinAlOnayi::GlSatinAlOnayi(Kapsayici &oturum, GlSatinAlGirdisi girdi, QWidget *ust)
    : QWidget(ust), istemci_(&geliverIstemciProvider(oturum)), girdi_(std::move(girdi)),
      yukleUrl_(GlOzet::json(Json::object()).bakiyeYukleUrl) {
    // The stylesheet below selects by this name, so the background and radius stay off the child
    // widgets.
    setObjectName(QStringLiteral("glSatinAlOnayi"));
    // A QWidget subclass does not paint a stylesheet background by itself; without this attribute
    // the box would have no white ground.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#glSatinAlOnayi { background: %1; border-radius: 16px; }")
                      .arg(Tema::stilRengi(P::beyaz)));
    setFixedWidth(560);

    const GlTeklif &t = girdi_.teklif;
    // The flow's callbacks capture this pointer and the shipment id by value, not the box, so a
    // request that outlives the box never reads its members. The client itself must outlive such a
    // request.
    GeliverIstemci *istemci = istemci_;
    const QString gonderi = girdi_.gonderiId;
    // The request body is built once, from the offer and total the box displays, and then moved
    // into the flow. What is sent therefore does not follow later changes on the screen.
    Json govde = GeliverIstemci::satinAlGovdesi({}, t.id, girdi_.siparisRef, gonderi, t.toplam);
    akis_ = std::make_unique<GlSatinAlmaAkisi>(
        std::move(govde),
        [istemci, gonderi] {
            // The inner lambda is a coroutine, so it captures nothing and takes its values as
            // parameters. Parameters are copied into the coroutine frame, whereas captures would
            // die with the temporary lambda while the request is still awaited.
            return [](GeliverIstemci *i, QString id) -> QCoro::Task<std::optional<GlSatinAlmaSonucu>> {
                const GlDetay d = co_await i->gonderi(id, true);
                co_return GlSatinAlmaSonucu::detaydan(d);
            }(istemci, gonderi);
        },
        [istemci](QString id, Json g) { return istemci->satinAlGovdeyle(std::move(id), std::move(g)); });
    // The store of pending writes is made for this company and user and attached under the
    // shipment's id. With no user in the session the flow runs without a store.
    if (const std::optional<MobileUser> &k = oturum.al<AuthNotifier>().state().user)
        akis_->bekleyenDosyasiAyarla(
            std::make_shared<BekleyenYazmalar>(QStringLiteral("geliver"), k->companyId, k->id), gonderi);

    auto *d = dpxDikeyDuzen(this, 10, {22, 20, 22, 18});

    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(12);
    auto *simge = new IkonEtiketi(Ikon{0xF555, IkonStili::Dolu}, 18, QColor::fromRgba(P::kirmizi600));
    simge->setFixedSize(40, 40);
    simge->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 10px;").arg(Tema::stilRengi(P::kirmizi50)));
    baslik->addWidget(simge);
    auto *basliklar = new QVBoxLayout;
    basliklar->setSpacing(1);
    basliklar->addWidget(glYazi(QStringLiteral("Ücretli işlem onayı"), 16, QFont::Bold));
    basliklar->addWidget(
        glYazi(QStringLiteral("Geliver teklifi satın alınacak"), 12.4, QFont::Normal, P::gri500));
    baslik->addLayout(basliklar, 1);
    d->addLayout(baslik);

    d->addWidget(
        new GlBant(GlBantTuru::tehlike,
                   QStringLiteral("Bu işlem Geliver bakiyenizden düşer ve geri alınamayabilir. Kargo firması "
                                  "çağrılır, barkod ve etiket oluşur."),
                   QStringLiteral("Ücretli işlem.")));
    d->addWidget(glBilgiSatiri(QStringLiteral("Kargo"), t.firmaServis()));
    // Left out when empty, unlike the rows around it, which show a dash.
    if (!t.sure.isEmpty())
        d->addWidget(glBilgiSatiri(QStringLiteral("Tahmini süre"), t.sure));
    d->addWidget(glBilgiSatiri(QStringLiteral("Alıcı"), girdi_.alici));
    d->addWidget(glBilgiSatiri(QStringLiteral("Şehir"), girdi_.yer));

    auto *tutarKutusu = new QFrame;
    tutarKutusu->setObjectName(QStringLiteral("tutarKutusu"));
    tutarKutusu->setStyleSheet(QStringLiteral("QFrame#tutarKutusu { background: %1; border-radius: 10px; }")
                                   .arg(Tema::stilRengi(P::gri50)));
    auto *td = new QVBoxLayout(tutarKutusu);
    td->setContentsMargins(14, 10, 14, 10);
    td->addLayout(tutarSatiri(QStringLiteral("KDV hariç"), glYazi(glTutar(t.kdvHaric, t.para), 12.4)));
    td->addLayout(tutarSatiri(QStringLiteral("KDV"), glYazi(glTutar(t.kdv, t.para), 12.4)));
    auto *cizgi = new QFrame;
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(P::gri200)));
    td->addWidget(cizgi);
    QLabel *toplam = glYazi(glTutar(t.toplam, t.para), 20, QFont::ExtraBold);
    toplam->setObjectName(QStringLiteral("toplam"));
    td->addLayout(tutarSatiri(QStringLiteral("Ödenecek toplam"), toplam));
    d->addWidget(tutarKutusu);

    // Gets its colours in yenile(), because background and border depend on whether the balance
    // covers the total.
    bakiyeKutusu_ = new QFrame;
    bakiyeKutusu_->setObjectName(QStringLiteral("bakiyeKutusu"));
    auto *bd = dpxDikeyDuzen(bakiyeKutusu_, 4, {14, 10, 14, 10});
    anlik_ = glYazi({}, 12.4, QFont::DemiBold);
    anlik_->setObjectName(QStringLiteral("anlikBakiye"));
    sonra_ = glYazi({}, 12.4, QFont::DemiBold);
    bd->addLayout(tutarSatiri(QStringLiteral("Anlık bakiye"), anlik_));
    // Wrapped in a widget because a bare layout cannot be hidden, and yenile() hides this row.
    sonraSatiri_ = new QWidget;
    sonraSatiri_->setObjectName(QStringLiteral("islemSonrasi"));
    QHBoxLayout *sonraDuzeni = tutarSatiri(QStringLiteral("İşlem sonrası bakiye"), sonra_);
    // A layout set directly on a widget takes the style's default margins; zero keeps this row in
    // line with the one above, which is a nested layout.
    sonraDuzeni->setContentsMargins(0, 0, 0, 0);
    sonraSatiri_->setLayout(sonraDuzeni);
    bd->addWidget(sonraSatiri_);
    bakiyeNotu_ = glYazi({}, 11.2, QFont::Normal, P::gri500);
    bd->addWidget(bakiyeNotu_);
    yetersiz_ = new QWidget;
    auto *yd = new QVBoxLayout(yetersiz_);
    yd->setContentsMargins(0, 4, 0, 0);
    auto *ys = new QHBoxLayout;
    ys->addWidget(new IkonEtiketi(Ikon{0xF06A, IkonStili::Dolu}, 13, QColor::fromRgba(P::kirmizi600)));
    QLabel *yt = glYazi(QStringLiteral("Bakiye yetersiz. Önce Geliver hesabınıza bakiye yükleyin."), 12.2,
                        QFont::DemiBold, P::kirmizi700);
    yt->setWordWrap(true);
    ys->addWidget(yt, 1);
    auto *yukle =
        new DpxDugme({.etiket = QStringLiteral("Bakiye Yükle"), .simge = Ikon{0xF35D, IkonStili::Dolu}});
    // Turns null when the box is destroyed, so a callback that runs late does nothing.
    QPointer<GlSatinAlOnayi> ben(this);
    // Reads yukleUrl_ at the click, so an address brought by a later balance read is the one
    // opened.
    yukle->setEylem([ben] {
        if (ben)
            glDisAc(ben, ben->yukleUrl_);
    });
    ys->addWidget(yukle);
    yd->addLayout(ys);
    auto *yeniden = new DpxDugme({.etiket = QStringLiteral("Bakiyeyi yeniden oku")});
    yeniden->setObjectName(QStringLiteral("bakiyeyiYenidenOku"));
    yeniden->setEylem([ben] {
        if (ben)
            ben->bakiyeOku();
    });
    yd->addWidget(yeniden, 0, Qt::AlignRight);
    bd->addWidget(yetersiz_);
    bilinmiyor_ = glYazi(
        QStringLiteral("Sunucu satın almadan önce bakiyeyi yeniden denetler; yetersizse işlem yapılmaz."),
        11.4, QFont::Normal, P::gri500);
    bilinmiyor_->setWordWrap(true);
    bd->addWidget(bilinmiyor_);
    d->addWidget(bakiyeKutusu_);

    // The tick is only passed on to the flow. The flow keeps the value, and yenile() writes it
    // back to the control.
    onay_ =
        new DpxOnayKutusu(false,
                          QStringLiteral("Onaylıyorum: ") + glTutar(t.toplam, t.para) +
                              QStringLiteral(" Geliver bakiyemden düşülecek ve kargo etiketi oluşturulacak."),
                          {}, [ben](bool deger) {
                              if (ben)
                                  ben->akis_->onayla(deger);
                          });
    onay_->setObjectName(QStringLiteral("onay"));
    d->addWidget(onay_);

    // One button with two uses: yenile() changes its label and action by stage, and durumEylemi()
    // decides what a press does.
    kontrol_ = new DpxDugme({.etiket = QStringLiteral("Durumu kontrol et"),
                             .simge = Ikon{0xF002, IkonStili::Dolu},
                             .birincil = true});
    kontrol_->setObjectName(QStringLiteral("durumuKontrolEt"));
    kontrol_->setEylem([ben] {
        if (ben)
            ben->durumEylemi();
    });
    durumBandi_ = new GlBant(GlBantTuru::bilgi, {}, {}, kontrol_);
    durumBandi_->setObjectName(QStringLiteral("glBant"));
    // Room for the stage's band from the start: the buttons under it never move when it comes.
    durumBandi_->setMinimumHeight(96);
    // A hidden widget normally gives up its place in the layout, minimum height included; this
    // makes it keep it.
    QSizePolicy yer = durumBandi_->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    durumBandi_->setSizePolicy(yer);
    d->addWidget(durumBandi_);
    kontrolBandi_ = new GlBant(GlBantTuru::tehlike, {});
    d->addWidget(kontrolBandi_);

    d->addWidget(glYazi(QStringLiteral("İstek no: ") + akis_->istekId().left(8) +
                            QStringLiteral(" · teklif ") + teklifKisa(t.id),
                        10.8, QFont::Normal, P::gri400));

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    vazgec_->setObjectName(QStringLiteral("vazgec"));
    vazgec_->setEylem([ben] {
        if (ben && ben->akis_->kapatilabilir())
            dpxDiyalogKapat(ben);
    });
    // Created without a label: yenile() sets it, since the wording depends on the stage and on
    // earlier attempts.
    ode_ = new DpxDugme({.simge = Ikon{0xF09D, IkonStili::Dolu}, .birincil = true, .tehlike = true});
    ode_->setObjectName(QStringLiteral("ode"));
    ode_->setEylem([ben] {
        if (ben)
            ben->akis_->gonder();
    });
    alt->addWidget(vazgec_);
    alt->addWidget(ode_);
    d->addLayout(alt);

    // yenile() uses the widget pointers unchecked and they have no initial value, so this
    // connection and the first repaint must come after all of them are created.
    connect(akis_.get(), &GlSatinAlmaAkisi::degisti, this, &GlSatinAlOnayi::yenile);
    // Enter never buys: every key press of the box passes here first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // findChildren() returns descendants only, so the box adds itself. A child widget created
    // after this point would need its own filter.
    installEventFilter(this);
    vazgec_->setFocusPolicy(Qt::StrongFocus);
    yenile();
    // A QCoro task starts at once and runs on without its handle, so dropping the return value
    // does not stop the read.
    bakiyeOku();
}

// Closes the flow while it and the child widgets still exist: this body runs before akis_ is freed
// and before QWidget deletes the children.
GlSatinAlOnayi::~GlSatinAlOnayi() {
    akis_->kapat();
}

// Swallows Return and the keypad's Enter for the whole box, so they do not press "Vazgeç" either.
// ShortcutOverride is accepted too, which claims the key before a shortcut bound to it could fire.
// Other keys pass through.
bool GlSatinAlOnayi::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::KeyPress || olay->type() == QEvent::ShortcutOverride) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            olay->accept();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Returns whatever the label shows, which may be the loading or the error text instead of an
// amount.
QString GlSatinAlOnayi::bakiyeMetni() const {
    return anlik_->text();
}

// Can be called again at any time after construction. A reply replaces the balance, even with
// none, while a read that throws leaves the earlier one in place; either way the block on the flow
// is worked out anew.
QCoro::Task<> GlSatinAlOnayi::bakiyeOku() {
    QPointer<GlSatinAlOnayi> ben(this);
    yukleniyor_ = true;
    bakiyeHatasi_.clear();
    yenile();
    GeliverIstemci *istemci = istemci_;
    try {
        // The box may be destroyed during this wait, so both the normal and the error path test
        // ben before touching a member.
        const GlOzet o = co_await istemci->ozet();
        if (!ben)
            co_return;
        bakiye_ = o.bakiye;
        yukleUrl_ = o.bakiyeYukleUrl;
        if (!bakiye_)
            bakiyeHatasi_ = QStringLiteral("Bakiye alınamadı.");
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        bakiyeHatasi_ = QStringLiteral("Bakiye alınamadı: ") + glHataMetni(e);
    }
    yukleniyor_ = false;
    // The margin of 0.004 keeps rounding noise in doubles from counting as a shortfall: a total of
    // 100.00 passes with 99.997 but is blocked with 99.99, since 99.994 is still less. Writing
    // !(toplam > 0) blocks zero, negative and NaN totals, even when the balance is unknown.
    const double toplam = girdi_.teklif.toplam;
    // An unknown balance does not block: the server checks it again before buying.
    if (bakiye_)
        akis_->bakiyeEngeliAyarla(toplam > bakiye_->tutar + 0.004 || !(toplam > 0));
    else
        akis_->bakiyeEngeliAyarla(!(toplam > 0));
    yenile();
}

// Follows the same 402 test as the label in yenile(): for that error a press opens the top-up
// page, otherwise it asks the flow for the purchase's state. The two tests must change together.
void GlSatinAlOnayi::durumEylemi() {
    const std::optional<GlHata> &h = akis_->hata();
    if (akis_->asama() == GlSatinAlmaAsamasi::hata && h && h->kod() == 402) {
        const QString url = h->bakiyeYukleUrl();
        glDisAc(this, url.startsWith(QLatin1String("https://")) ? url : yukleUrl_);
        return;
    }
    akis_->kontrolEt();
}

void GlSatinAlOnayi::yenile() {
    const GlSatinAlmaAkisi &a = *akis_;
    // A purchase of this very offer needs no further reading, so the box finishes without
    // repainting. If another offer was bought it stays open, because the user must first see that
    // this one was not paid.
    if (a.asama() == GlSatinAlmaAsamasi::basarili && a.sonuc() && !a.kapandi() && !a.alinanBaskaTeklif()) {
        Q_EMIT bitti();
        return;
    }
    const GlTeklif &t = girdi_.teklif;
    // Another offer of the shipment was bought: this one is not paid, so neither the balance
    // after paying it nor a shortfall for it is shown.
    const bool odenmez = a.alinanBaskaTeklif().has_value();
    // The same margin as in bakiyeOku(), but here it only drives the display; the flow's block is
    // set there.
    const bool yetersiz = !odenmez && bakiye_ && t.toplam > bakiye_->tutar + 0.004;
    sonraSatiri_->setVisible(!odenmez);
    // Loading comes before a known balance, so during a second read the old amount is not
    // presented as current.
    if (yukleniyor_) {
        anlik_->setText(QStringLiteral("yükleniyor…"));
        anlik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    } else if (!bakiye_) {
        anlik_->setText(bakiyeHatasi_.isEmpty() ? QStringLiteral("Bakiye alınamadı.") : bakiyeHatasi_);
        anlik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::amber700)));
    } else {
        anlik_->setText(glTutar(bakiye_->tutar, bakiye_->para));
        anlik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri900)));
    }
    if (bakiye_) {
        // With a balance of 250.00 and a total of 80.50 this is 169.50, in green; a balance of
        // 50.00 gives -30.50, in red. Exactly zero is still green.
        const double kalan = bakiye_->tutar - t.toplam;
        sonra_->setText(glTutar(kalan, bakiye_->para));
        sonra_->setStyleSheet(
            QStringLiteral("color: %1;").arg(Tema::stilRengi(kalan >= 0 ? P::yesil700 : P::kirmizi600)));
    } else {
        sonra_->setText(QStringLiteral("—"));
        sonra_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    }
    QStringList not_;
    // The age is added only when a time is present and glGorece() makes a text of it. With neither
    // an age nor a stale mark the list stays empty and the label is hidden.
    if (bakiye_ && !bakiye_->zaman.isEmpty()) {
        if (const QString g = glGorece(bakiye_->zaman); !g.isEmpty())
            not_ << QStringLiteral("Bakiye ") + g + QStringLiteral(" güncellendi");
    }
    if (bakiye_ && bakiye_->bayat)
        not_ << QStringLiteral("güncelleniyor");
    bakiyeNotu_->setText(not_.join(QStringLiteral(" · ")));
    bakiyeNotu_->setVisible(!not_.isEmpty());
    yetersiz_->setVisible(yetersiz);
    // Shown only once a read has ended without a balance; during loading it would appear and
    // vanish again.
    bilinmiyor_->setVisible(!bakiye_ && !yukleniyor_);
    bakiyeKutusu_->setStyleSheet(
        QStringLiteral("QFrame#bakiyeKutusu { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(yetersiz ? P::kirmizi50 : P::beyaz),
                 Tema::stilRengi(yetersiz ? P::kirmizi300 : P::gri200)));

    const GlSatinAlmaAsamasi s = a.asama();
    // Both running stages lock the tick, so the approval cannot change under a request already
    // sent.
    const bool mesgul = s == GlSatinAlmaAsamasi::gonderiliyor || s == GlSatinAlmaAsamasi::kontrolEdiliyor;
    onay_->setDeger(a.onaylandi());
    onay_->setEnabled(!mesgul && s != GlSatinAlmaAsamasi::basarili);
    // The effect is looked up on the widget instead of kept in a field, because
    // setGraphicsEffect() takes ownership and deletes the old one; a stored pointer would dangle
    // after the reset. The lookup also avoids a new effect on each repaint.
    auto *etki = qobject_cast<QGraphicsOpacityEffect *>(onay_->graphicsEffect());
    if (mesgul && !etki) {
        etki = new QGraphicsOpacityEffect(onay_);
        etki->setOpacity(0.6);
        onay_->setGraphicsEffect(etki);
    } else if (!mesgul && etki) {
        onay_->setGraphicsEffect(nullptr);
    }

    const std::optional<GlHata> &h = a.hata();
    // The defaults for the switch: band shown, its button hidden. A stage only states where it
    // differs.
    bool bantVar = true;
    bool dugmeVar = false;
    switch (s) {
    case GlSatinAlmaAsamasi::gonderiliyor:
        durumBandi_->metinAyarla(
            GlBantTuru::bilgi,
            QStringLiteral("Satın alınıyor… Pencereyi kapatmayın; bu işlem bir dakikaya kadar sürebilir."));
        break;
    case GlSatinAlmaAsamasi::kontrolEdiliyor:
        durumBandi_->metinAyarla(GlBantTuru::bilgi,
                                 QStringLiteral("Gönderinin durumu Geliver'dan soruluyor…"));
        break;
    case GlSatinAlmaAsamasi::belirsiz:
        if (a.acikBaskaTeklif())
            // The open purchase is another offer's: say so, so the user never reads it as this one's.
            durumBandi_->metinAyarla(
                GlBantTuru::uyari,
                QStringLiteral("Bu gönderi için başka bir teklifin satın alması yarıda kalmış; sonucu "
                               "öğrenilmeden bu teklif için ödeme yapılmaz.") +
                    (h ? u' ' + h->message() : QString()));
        else
            durumBandi_->metinAyarla(GlBantTuru::uyari, h ? h->message() : QStringLiteral("Sonuç belirsiz."));
        // Set again here because the error stage may have left "Bakiye Yükle" on the same button.
        kontrol_->setEtiket(QStringLiteral("Durumu kontrol et"));
        dugmeVar = true;
        break;
    case GlSatinAlmaAsamasi::hata: {
        // Up to three sentences joined by spaces: the error, the new total if the error carries
        // one, and the advice to reload the offers when the block is permanent.
        QStringList parcalar{h ? h->message() : QStringLiteral("Satın alma tamamlanamadı.")};
        if (h && h->guncelToplam())
            parcalar << QStringLiteral("Güncel tutar: ") + glTutar(*h->guncelToplam(), t.para) + u'.';
        if (a.kaliciEngel())
            parcalar << QStringLiteral("Pencereyi kapatıp teklifleri yenileyin.");
        durumBandi_->metinAyarla(a.bulunamadi() ? GlBantTuru::bilgi : GlBantTuru::tehlike,
                                 parcalar.join(u' '));
        // Tested before kontrolGerekli(), so for a 402 the button offers the top-up even if a
        // check would be possible as well.
        if (h && h->kod() == 402) {
            kontrol_->setEtiket(QStringLiteral("Bakiye Yükle"));
            dugmeVar = true;
        } else if (a.kontrolGerekli()) {
            kontrol_->setEtiket(QStringLiteral("Durumu kontrol et"));
            dugmeVar = true;
        }
        break;
    }
    case GlSatinAlmaAsamasi::bekliyor:
        // While waiting, the band appears only after another offer's unfinished purchase turned
        // out not to have gone through; otherwise just its reserved space remains.
        bantVar = a.baskaTeklifAlinmadi();
        if (bantVar)
            durumBandi_->metinAyarla(
                GlBantTuru::bilgi,
                QStringLiteral(
                    "Bu gönderi için yarıda kalan diğer teklifin satın alması Geliver'da görünmüyor; "
                    "ücret alınmamış. Bu teklifi onaylarsanız yeni bir istek numarasıyla alınır."));
        break;
    case GlSatinAlmaAsamasi::basarili:
        // The usual success has already left at the top of the method, so the band here is for
        // another offer's purchase.
        bantVar = bool(a.alinanBaskaTeklif());
        if (bantVar)
            durumBandi_->metinAyarla(GlBantTuru::uyari,
                                     baskaTeklifMetni(*a.alinanBaskaTeklif(), a.sonuc(), t),
                                     QStringLiteral("Başka bir teklif satın alınmış."));
        break;
    }
    durumBandi_->setVisible(bantVar);
    kontrol_->setVisible(dugmeVar);
    // An empty function leaves the button without an action. Capturing this directly is enough
    // here, as the button belongs to the box and goes with it.
    kontrol_->setEylem(dugmeVar && (a.kontrolEdilebilir() || (h && h->kod() == 402))
                           ? std::function<void()>([this] { durumEylemi(); })
                           : std::function<void()>());
    kontrolBandi_->metinAyarla(GlBantTuru::tehlike, a.kontrolMesaji());
    kontrolBandi_->setVisible(!a.kontrolMesaji().isEmpty());

    // Uses the same kapatilabilir() test as the dialog's closing permission in glSatinAlOnayi(),
    // so the button and the window agree on when closing is allowed.
    vazgec_->setEylem(a.kapatilabilir() ? std::function<void()>([this] { dpxDiyalogKapat(this); })
                                        : std::function<void()>());
    const QString tutar = glTutar(t.toplam, t.para);
    ode_->setMesgul(s == GlSatinAlmaAsamasi::gonderiliyor);
    // After at least one attempt the label speaks of trying again, but keeps the amount, so the
    // price stays visible on each press that can pay.
    if (s == GlSatinAlmaAsamasi::gonderiliyor)
        ode_->setEtiket(QStringLiteral("Satın alınıyor…"));
    else if (a.deneme() > 0 && s != GlSatinAlmaAsamasi::basarili)
        ode_->setEtiket(QStringLiteral("Tekrar dene · ") + tutar + QStringLiteral(" öde"));
    else
        ode_->setEtiket(tutar + QStringLiteral(" öde ve etiketi oluştur"));
    ode_->setEylem(a.gonderebilir() ? std::function<void()>([this] { akis_->gonder(); })
                                    : std::function<void()>());
    ode_->setEnabled(a.gonderebilir());
    // Must stay after the general label, action and enabled state above, which would otherwise
    // overwrite it. In this case the button pays nothing: it emits the bitti that the top of the
    // method held back.
    if (s == GlSatinAlmaAsamasi::basarili && a.alinanBaskaTeklif()) {
        // The shipment's label is the other offer's: the box hands that purchase on when closed.
        ode_->setEtiket(QStringLiteral("Tamam"));
        ode_->setEylem([this] { Q_EMIT bitti(); });
        ode_->setEnabled(true);
    }
}

QCoro::Task<std::optional<GlSatinAlmaSonucu>> glSatinAlOnayi(QWidget *baglam, Kapsayici &oturum,
                                                             GlSatinAlGirdisi girdi) {
    auto *kutu = new GlSatinAlOnayi(oturum, std::move(girdi));
    // Shared with the slot below and empty until bitti arrives, so closing the box any other way
    // returns no outcome.
    auto cikti = std::make_shared<std::optional<GlSatinAlmaSonucu>>();
    QPointer<GlSatinAlOnayi> k(kutu);
    // Queued because bitti can be emitted from within yenile(), itself called by the flow's
    // signal. Closing the dialog right there could destroy the box and its flow while their
    // methods are still on the stack. With kutu as context, a call still waiting is dropped if the
    // box goes first.
    QObject::connect(
        kutu, &GlSatinAlOnayi::bitti, kutu,
        [k, cikti] {
            if (!k)
                return;
            *cikti = k->akis().sonuc();
            dpxDiyalogKapat(k, QVariant(true));
        },
        Qt::QueuedConnection);
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = false;
    // Covers the ways of closing that do not pass through "Vazgeç". If the box is already gone it
    // allows closing, so the window cannot get stuck.
    ayar.kapatmaIzni = [k] {
        return !k || k->akis().kapatilabilir();
    };
    co_await dpxDiyalogAc(baglam, kutu, ayar);
    // Read from the shared holder and not from the box, which may no longer exist once the dialog
    // has closed.
    co_return *cikti;
}

} // namespace tarvix
