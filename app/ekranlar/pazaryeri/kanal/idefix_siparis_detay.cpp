/*
 * Shows one idefix order in a dialog and runs the operations its data allows. The controller d_
 * holds the data, the last error and the busy lock, and its degisti signal leads to ciz, which
 * builds the whole content again from that state. An operation takes the lock first, then runs as
 * a coroutine that watches the window through a QPointer and gives the lock back as its last step.
 * The form operations collect their inputs in a shared FormDurumu, have idefixGovde turn them into
 * a request body or an error text, ask for confirmation and send the body through the controller.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_siparis_detay.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_islemleri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_form_kaydi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_metinleri.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Maps the order's group key to a badge tone. Returned and cancelled share red, and a key not
// listed here, an empty one included, falls through to grey, so a new group still gets a badge.
DpxRenk grupTonu(const QString &grup) {
    if (grup == u"yeni")
        return DpxRenk::mavi;
    if (grup == u"hazirlaniyor")
        return DpxRenk::amber;
    if (grup == u"kargoda")
        return DpxRenk::mor;
    if (grup == u"teslim")
        return DpxRenk::yesil;
    if (grup == u"iade" || grup == u"iptal")
        return DpxRenk::kirmizi;
    return DpxRenk::gri;
}

DpxPill *rozet(const QString &metin, DpxRenk ton) {
    return new DpxPill(metin, ton.acik(), ton.koyu());
}

// The label is made without a parent; the layout it is added to gives it one. The same holds for
// the other helpers here that pass nullptr.
QLabel *idxGri(const QString &metin, int piksel = 12) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, QFont::Normal, Tema::Palet::gri500, nullptr);
    l->setWordWrap(true);
    return l;
}

// Appends one caption and value pair as a new grid row. An empty QGridLayout already reports one
// row, so the first pair lands in row 1 and row 0 stays empty. The count is read once, because
// adding the caption raises it and the value would otherwise slip one row down.
void bilgi(QGridLayout *g, const QString &etiket, QWidget *deger) {
    const int r = g->rowCount();
    QLabel *e = idxGri(etiket, 13);
    e->setFixedWidth(130);
    g->addWidget(e, r, 0, Qt::AlignTop);
    g->addWidget(deger, r, 1);
}

// Text form of the row above: wraps the value in a label whose text can be selected and copied
// with the mouse, then hands it to the widget overload.
void bilgi(QGridLayout *g, const QString &etiket, const QString &deger) {
    QLabel *l = dpxPikselEtiketi(deger, 13, QFont::Normal, Tema::Palet::gri900, nullptr);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bilgi(g, etiket, l);
}

QWidget *kutu(QRgb zemin, QWidget *ic) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("kutu"));
    // The rule is bound to the object name, so the border and background stay on this frame; a
    // bare declaration would cascade to the labels and buttons inside it.
    k->setStyleSheet(QStringLiteral("#kutu{background:%1;border:1px solid %2;border-radius:10px;}")
                         .arg(Tema::stilRengi(zemin), Tema::stilRengi(Tema::Palet::gri200)));
    auto *d = new QVBoxLayout(k);
    d->setContentsMargins(12, 10, 12, 10);
    d->addWidget(ic);
    return k;
}

// One operation's form: the inputs keyed by their element keys, the item picker and the choice.
struct FormDurumu {
    // Plain pointers that this struct does not own: the inputs belong to the form's widgets, so
    // kirli() and girdi() may be called only while the form exists.
    QHash<QString, DpxGirdi *> girdiler;
    // The text each input opened with, under the same key as in girdiler; kirli() compares against
    // it.
    QHash<QString, QString> ilkMetinler;
    // Ids of the ticked items as text. It starts empty, matching checkboxes that all start
    // unticked.
    QSet<QString> kalemler;
    // No value means nothing is chosen. ilkSecim is the choice the form opened with and is set
    // once the form is built.
    std::optional<qint64> secim, ilkSecim;
    // Something typed or chosen since the form opened, that closing it would drop.
    bool kirli() const {
        // Compares texts and not edit events, so typing something and restoring it counts as
        // unchanged. The parcel count opens with "1": changing it to "2" makes the form dirty,
        // putting "1" back makes it clean again.
        for (auto it = girdiler.begin(); it != girdiler.end(); ++it)
            if (it.value()->metin() != ilkMetinler.value(it.key()))
                return true;
        // A single tick is enough, since the set opens empty. The choice is held against its
        // opening value, so a preselected profile alone does not count as a change.
        return !kalemler.isEmpty() || secim != ilkSecim;
    }
    // Takes a copy of the current state. What is checked, confirmed and sent all comes from one
    // such copy, so typing in the meantime does not alter a request on its way.
    IdefixFormGirdisi girdi() const {
        IdefixFormGirdisi g;
        for (auto it = girdiler.begin(); it != girdiler.end(); ++it)
            g.metinler.insert(it.key(), it.value()->metin());
        g.kalemler = kalemler;
        g.secim = secim;
        return g;
    }
};

// Makes an input and registers it in the form state. The key serves as object name and as the name
// its text is passed on under, so it has to be unique within a form: a second input with the same
// key would replace the first in the hash. The opening text is recorded too, so that a prefilled
// value does not look like a change.
DpxGirdi *girdi(FormDurumu &f, const QString &anahtar, const QString &ipucu = {}, bool sayisal = false,
                const QString &ilk = {}) {
    auto *g = new DpxGirdi({.metin = ilk, .ipucu = ipucu, .sayisal = sayisal});
    g->setObjectName(anahtar);
    f.girdiler.insert(anahtar, g);
    f.ilkMetinler.insert(anahtar, ilk);
    return g;
}

// Builds a scrollable checkbox list that writes straight into f->kalemler. Each checkbox callback
// keeps its own share of the form state, so the state lives at least as long as the list. Without
// items a short text takes the list's place and the set stays empty.
QWidget *kalemSecici(const std::shared_ptr<FormDurumu> &f, const QList<Json> &kalemler) {
    if (kalemler.isEmpty())
        return idxGri(QStringLiteral("Kalem yok."), 13);
    auto *liste = new QWidget;
    auto *d = new QVBoxLayout(liste);
    d->setContentsMargins(8, 6, 8, 6);
    for (const Json &k : kalemler) {
        const QString id = kanalMetni(k, "id");
        const QString baslik =
            kanalMetni(k, "baslik").isEmpty() ? QStringLiteral("Ürün") : kanalMetni(k, "baslik");
        // The box starts unticked because the set starts empty; starting it ticked would need the
        // id inserted as well, since only a toggle writes to the set.
        auto *kutu = new DpxOnayKutusu(false, baslik, idefixKalemAltSatiri(k), [f, id](bool v) {
            if (v)
                f->kalemler.insert(id);
            else
                f->kalemler.remove(id);
        });
        kutu->setObjectName(QStringLiteral("ids-kalem-") + id);
        d->addWidget(kutu);
    }
    // The list follows the width of the scroll area and scrolls once it needs more than 240
    // pixels, so a long order does not stretch the form.
    auto *k = new QScrollArea;
    k->setWidget(liste);
    k->setWidgetResizable(true);
    k->setMaximumHeight(240);
    k->setStyleSheet(QStringLiteral("QScrollArea{border:1px solid %1;border-radius:8px;}")
                         .arg(Tema::stilRengi(Tema::Palet::gri200)));
    return k;
}

} // namespace

// Opens the detail dialog and waits on its task, so a caller that awaits this function goes on
// after that task ends. degisim is passed on to the controller.
QCoro::Task<> idefixSiparisDetayAc(QWidget *baglam, Kapsayici &oturum, QString no,
                                   std::function<void()> degisim) {
    auto *detay = new IdefixSiparisDetay(oturum, std::move(no), std::move(degisim));
    QPointer<IdefixSiparisDetay> d(detay);
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = false;
    // Closing is refused while an operation holds the lock. The guarded pointer covers the case
    // where the widget is already gone: then nothing is left to protect and closing is allowed.
    ayar.kapatmaIzni = [d] {
        return !d || !d->denetleyici().mesgul();
    };
    QCoro::Task<QVariant> ac = dpxDiyalogAc(baglam, detay, std::move(ayar));
    co_await std::move(ac);
}

// Builds the fixed frame only: title, close button, progress line and scroll area. Everything that
// depends on the order is made in icerik(), and the close button gets its action in ciz(), so
// ciz() has to run once before the window is usable.
IdefixSiparisDetay::IdefixSiparisDetay(Kapsayici &oturum, QString no, std::function<void()> degisim,
                                       QWidget *ust)
    : QWidget(ust), d_(new IdefixSiparisDenetleyici(oturum, std::move(no), std::move(degisim), this)) {
    setObjectName(QStringLiteral("idefix-siparis-detay"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the white rounded panel would be missing.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#idefix-siparis-detay{background:%1;border-radius:16px;}")
                      .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    auto *d = dpxDikeyDuzen(this, 8, {20, 16, 20, 16});
    auto *ust2 = new QHBoxLayout;
    ust2->addWidget(dpxPikselEtiketi(QStringLiteral("idefix Sipariş Detayı"), 17, QFont::DemiBold,
                                     Tema::Palet::gri900, this),
                    1);
    kapat_ = new DpxDugme({.simge = Ikon{0xf00d}, .ipucu = QStringLiteral("Kapat")});
    kapat_->setObjectName(QStringLiteral("ids-kapat"));
    ust2->addWidget(kapat_);
    d->addLayout(ust2);
    // The line keeps its two pixels whether coloured or not, so the content does not jump when a
    // reload starts or ends.
    ilerleme_ = new QWidget(this);
    ilerleme_->setFixedHeight(2);
    d->addWidget(ilerleme_);
    kaydirma_ = dpxKaydirmaAlani(this);
    // The viewport would otherwise fill itself with the palette colour and cover the panel behind
    // it.
    kaydirma_->viewport()->setAutoFillBackground(false);
    kaydirma_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    d->addWidget(kaydirma_, 1);
    // Connected before the load starts, because a QCoro task runs at once up to its first
    // suspension and a change signalled in that stretch would be missed.
    connect(d_, &IdefixSiparisDenetleyici::degisti, this, &IdefixSiparisDetay::ciz);
    // The task is not awaited; it goes on by itself after this handle is dropped, and its result
    // reaches the window through the signal. The direct ciz() after it makes sure something is
    // drawn even if no signal has come yet.
    QCoro::Task<> t = d_->yukle();
    ciz();
}

QSize IdefixSiparisDetay::sizeHint() const {
    return {980, 760};
}

// Brings the whole window in line with the controller. While the lock is held the close button
// gets an empty action, which goes together with the dialog's refusal to close.
void IdefixSiparisDetay::ciz() {
    kapat_->setEylem(d_->mesgul() ? std::function<void()>() : [this] { dpxDiyalogKapat(this); });
    // The line is coloured only for a reload over data already on screen; a first load shows its
    // own waiting text in the content.
    ilerleme_->setStyleSheet(d_->yukleniyor() && d_->veri()
                                 ? QStringLiteral("background:%1;").arg(Tema::stilRengi(Tema::Palet::mavi600))
                                 : QString());
    // The content is made again only when the data or the busy lock change, keeping the scroll.
    const int kaydir = kaydirma_->verticalScrollBar() ? kaydirma_->verticalScrollBar()->value() : 0;
    // setWidget would delete the old content on the spot. It is taken out first and deleted later,
    // because a redraw can start from a button inside that content while its click handler is
    // still running.
    QWidget *eski = kaydirma_->takeWidget();
    if (eski)
        eski->deleteLater();
    kaydirma_->setWidget(icerik());
    // setWidget puts the scroll bars back to 0, so the offset saved before the swap is set again
    // after it.
    kaydirma_->verticalScrollBar()->setValue(kaydir);
}

// Builds the content for one of three states. Without data it shows the error with a retry button,
// or the waiting text if there is no error; with data it shows the order, under a warning line
// when the last load failed. The result has no parent, and ciz() hands it to the scroll area.
QWidget *IdefixSiparisDetay::icerik() {
    auto *w = new QWidget;
    w->setAutoFillBackground(false);
    auto *d = dpxDikeyDuzen(w, 12, {0, 0, 8, 0});
    if (!d_->veri()) {
        if (d_->hata()) {
            d->addWidget(new DpxBos(
                {.simge = Ikon{0xf071},
                 .metin = *d_->hata(),
                 .eylemler = {new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [this] {
                                                QCoro::Task<> t = d_->yukle();
                                            }})}}));
        } else {
            QLabel *l = idxGri(QStringLiteral("Yükleniyor…"), 14);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumHeight(160);
            d->addWidget(l);
        }
        d->addStretch(1);
        return w;
    }
    // A reference into the controller's data, good only during this build. The click handlers
    // below therefore capture copies of the texts they need, not v or s.
    const Json &v = *d_->veri();
    const Json s = azM(azAlan(v, "siparis"));
    const Json ozet = azM(azAlan(v, "ozet"));
    // Only a JSON true counts; a null or a text such as "true" does not. When set, the net profit
    // shows a dash in the rows and in the total.
    const bool karDisi = azAlan(ozet, "kar_disi") == Json(true);
    if (d_->hata()) {
        QLabel *l = dpxPikselEtiketi(QStringLiteral("Veri tazelenemedi, ekrandaki bilgi eski olabilir: ") +
                                         *d_->hata(),
                                     13, QFont::Medium, Tema::Palet::kirmizi600, nullptr);
        l->setWordWrap(true);
        d->addWidget(l);
    }
    auto *bas = new QHBoxLayout;
    bas->setSpacing(10);
    // The marketplace order number leads and the shipment number stands in when it is empty. In
    // that case the heading and the shipment label beside it show the same number.
    const QString siparisNo =
        kanalMetni(s, "order_number").isEmpty() ? kanalMetni(s, "siparis_no") : kanalMetni(s, "order_number");
    bas->addWidget(dpxPikselEtiketi(u'#' + siparisNo, 18, QFont::Bold, Tema::Palet::gri900, nullptr));
    bas->addWidget(idxGri(QStringLiteral("Sevkiyat no: ") + kanalMetni(s, "siparis_no")));
    bas->addWidget(rozet(kanalMetni(v, "durum"), grupTonu(kanalMetni(v, "grup"))));
    if (!kanalMetni(s, "durum_tarih").isEmpty())
        bas->addWidget(idxGri(azTarih(kanalMetni(s, "durum_tarih"))));
    bas->addStretch(1);
    d->addLayout(bas);
    // The buttons are made anew with each redraw, which is how they follow the lock, the
    // permission and the flags in the data.
    d->addWidget(eylemler());

    auto *iki = new QHBoxLayout;
    iki->setSpacing(24);
    auto *sol = new QGridLayout;
    auto *sag = new QGridLayout;
    for (QGridLayout *g : {sol, sag}) {
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(6);
        g->setColumnStretch(1, 1);
    }
    bilgi(sol, QStringLiteral("Sipariş tarihi"),
          kanalMetni(s, "siparis_tarih").isEmpty() ? QStringLiteral("—")
                                                   : azTarih(kanalMetni(s, "siparis_tarih")));
    bilgi(sol, QStringLiteral("Müşteri"), kanalTire(kanalMetni(s, "musteri_isim")));
    bilgi(sol, QStringLiteral("Teslimat"),
          kanalBirlesik(s, {"teslimat_adres", "teslimat_ilce", "teslimat_il"}));
    // The profile name is added only when there is one: carrier X with profile Y reads "X · Y",
    // without a profile just "X".
    QString kargo = kanalTire(kanalMetni(s, "kargo_adi"));
    if (!kanalMetni(s, "kargo_profil_ad").isEmpty())
        kargo += QStringLiteral(" · ") + kanalMetni(s, "kargo_profil_ad");
    bilgi(sol, QStringLiteral("Kargo"), kargo);
    // No tracking number, no row, even if an address is present.
    if (const QString takip = kanalMetni(s, "kargo_takip_no"); !takip.isEmpty()) {
        const QString url = kanalMetni(s, "kargo_takip_url");
        static const QRegularExpression kWeb(QStringLiteral("^https?://"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (kWeb.match(url).hasMatch())
            bilgi(sol, QStringLiteral("Takip no"), new DpxBaglanti(takip, [url] { pzmWebAc(url); }));
        else
            bilgi(sol, QStringLiteral("Takip no"), takip);
    }
    if (!kanalMetni(s, "kargo_key").isEmpty())
        bilgi(sol, QStringLiteral("Kargo anahtarı"), kanalMetni(s, "kargo_key"));
    if (!kanalMetni(s, "tahmini_teslim").isEmpty())
        bilgi(sol, QStringLiteral("Tahmini teslim"), azTarih(kanalMetni(s, "tahmini_teslim")));
    // The right column takes its rows as they come from kanalFaturaSatirlari, in that order.
    for (const auto &[etiket, deger] : kanalFaturaSatirlari(s))
        bilgi(sag, etiket, deger);
    iki->addLayout(sol, 1);
    iki->addLayout(sag, 1);
    d->addLayout(iki);

    const Json aksiyon = azM(azAlan(v, "aksiyon"));
    const Json &faturaOzet = azAlan(v, "fatura_ozet");
    // The box appears when an invoice may be made or when a summary of one already exists, so an
    // existing invoice stays visible after the flag is withdrawn.
    if (idefixBayrak(aksiyon, "fatura") || faturaOzet.is_object()) {
        auto *f = new QWidget;
        auto *fs = dpxYatayDuzen(f);
        fs->addWidget(
            dpxPikselEtiketi(QStringLiteral("Fatura"), 14, QFont::DemiBold, Tema::Palet::gri900, nullptr));
        if (!faturaOzet.is_object()) {
            fs->addWidget(idxGri(QStringLiteral("Kesilmedi"), 13));
        } else {
            // Takes the first that is filled: invoice number, then ettn, then a fixed word saying
            // a record exists.
            const QString no = !kanalMetni(faturaOzet, "fatura_no").isEmpty()
                                   ? kanalMetni(faturaOzet, "fatura_no")
                               : !kanalMetni(faturaOzet, "ettn").isEmpty() ? kanalMetni(faturaOzet, "ettn")
                                                                           : QStringLiteral("kayıtlı");
            fs->addWidget(dpxPikselEtiketi(no, 13, QFont::Normal, Tema::Palet::gri900, nullptr));
            // Only the exact value "gonderildi" turns the badge green; an empty or different state
            // reads as not sent.
            const bool gitti = kanalMetni(faturaOzet, "gonderim") == u"gonderildi";
            fs->addWidget(
                rozet(gitti ? QStringLiteral("idefix'e iletildi") : QStringLiteral("idefix'e gönderilmedi"),
                      gitti ? DpxRenk::yesil : DpxRenk::amber));
            if (!kanalMetni(faturaOzet, "kaynak").isEmpty())
                fs->addWidget(idxGri(u'(' + kanalMetni(faturaOzet, "kaynak") + u')', 13));
        }
        fs->addStretch(1);
        const QString yol = idefixPanelYolu(d_->no(), kanalMetni(s, "siparis_tarih"));
        auto *panel =
            new DpxDugme({.etiket = QStringLiteral("Panelde aç"),
                          .simge = Ikon{0xf35d},
                          .eylem = [yol] { pzmWebAc(yol); },
                          .ipucu = QStringLiteral("Fatura kesme, yükleme ve gönderme web panelindedir")});
        panel->setObjectName(QStringLiteral("ids-fatura-panel"));
        fs->addWidget(panel);
        d->addWidget(kutu(Tema::Palet::gri50, f));
    }
    const QList<Json> iadeler = azL(azAlan(v, "iadeler"));
    if (!iadeler.isEmpty()) {
        auto *ic = new QWidget;
        auto *is = dpxDikeyDuzen(ic);
        auto *bs = new QHBoxLayout;
        bs->addWidget(dpxPikselEtiketi(QStringLiteral("İade (") + QString::number(iadeler.size()) +
                                           QStringLiteral(" kalem)"),
                                       14, QFont::DemiBold, Tema::Palet::gri900, nullptr),
                      1);
        // The order number goes into a query string, so characters with a meaning there are
        // escaped: "A&B" becomes "A%26B". The result is plain ASCII, hence fromLatin1.
        const QString yol = QStringLiteral("/idefix/iadeler?q=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(kanalMetni(s, "order_number")));
        bs->addWidget(new DpxBaglanti(QStringLiteral("İadeler sekmesinde aç"), [yol] { pzmWebAc(yol); }));
        is->addLayout(bs);
        for (const Json &c : iadeler) {
            QString satir = QStringLiteral("Talep ") + kanalMetni(c, "claim_id") +
                            QStringLiteral(" · kalem #") + kanalMetni(c, "kalem_id") + QStringLiteral(" · ") +
                            kanalMetni(c, "durum_etiket");
            // A null amount is left out, while an amount of zero is still written.
            if (!azAlan(c, "tutar").is_null())
                satir += QStringLiteral(" · ") + azPara(azD(azAlan(c, "tutar")));
            is->addWidget(dpxPikselEtiketi(satir, 13, QFont::Normal, Tema::Palet::gri900, nullptr));
        }
        is->addWidget(idxGri(QStringLiteral(
            "Sevkiyatın tüm kalemleri onaylı iadeyse sipariş \"İade\" sayılır ve kâra katılmaz.")));
        d->addWidget(kutu(Tema::Palet::turuncu50, ic));
    }
    const QList<Json> satirlar = azL(azAlan(v, "satirlar"));
    if (satirlar.isEmpty()) {
        d->addWidget(new DpxBos(Ikon{0xf466}, QStringLiteral("Kalem yok.")));
    } else {
        // Six columns; the cells of each row and of the total below are matched to them by
        // position, so a column added or moved here has to be added or moved in both places.
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 3),
                                DpxSutun::sabit(QStringLiteral("Adet"), 60, true),
                                DpxSutun::sabit(QStringLiteral("Satış"), 120, true),
                                DpxSutun::sabit(QStringLiteral("Komisyon"), 130, true),
                                DpxSutun::sabit(QStringLiteral("Hak ediş"), 120, true),
                                DpxSutun::sabit(QStringLiteral("Net kâr"), 120, true)},
                               820);
        t->setObjectName(QStringLiteral("ids-kalemler"));
        QList<DpxSatir> hucreler;
        // Keeps an amount that is null apart from one that is zero: the first gives a dash, the
        // second a formatted amount.
        const auto para = [](const Json &x) {
            return x.is_null() ? QStringLiteral("—") : azPara(azD(x));
        };
        for (const Json &r : satirlar) {
            // The product cell holds one to four lines: the title is there in any case; the
            // variant, the personalisation note and the code line are added only when filled.
            QList<DpxHucreSatiri> urun;
            urun << DpxHucreSatiri{DpxParca::metin(kanalMetni(r, "baslik"), {.agirlik = QFont::DemiBold})};
            if (!kanalMetni(r, "ozellik").isEmpty())
                urun << DpxHucreSatiri{DpxParca::metin(
                    kanalMetni(r, "ozellik"), {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::gri500)})};
            if (!kanalMetni(r, "not").isEmpty())
                urun << DpxHucreSatiri{
                    DpxParca::metin(QStringLiteral("Kişiselleştirme: ") + kanalMetni(r, "not"),
                                    {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::amber800)})};
            // Collects what is present and joins it at the end, so no separator is left hanging:
            // barcode 1 and SKU 2 give "Barkod: 1 · SKU: 2", the SKU alone gives "SKU: 2".
            QStringList alt;
            if (!kanalMetni(r, "barkod").isEmpty())
                alt << QStringLiteral("Barkod: ") + kanalMetni(r, "barkod");
            if (!kanalMetni(r, "sku").isEmpty())
                alt << QStringLiteral("SKU: ") + kanalMetni(r, "sku");
            if (!kanalMetni(r, "durum").isEmpty())
                alt << kanalMetni(r, "durum");
            if (!alt.isEmpty())
                urun << DpxHucreSatiri{
                    DpxParca::metin(alt.join(QStringLiteral(" · ")),
                                    {.boyut = 12, .renk = QColor::fromRgba(Tema::Palet::gri500)})};
            // Without this flag the commission gets a trailing " ~" to show that it is
            // approximate. The total row carries no such mark.
            const bool api = azAlan(r, "komisyon_api") == Json(true);
            hucreler << DpxSatir{DpxHucre::satirlar(urun),
                                 kanalMetni(r, "adet"),
                                 azPara(azD(azAlan(r, "satis"))),
                                 azPara(azD(azAlan(r, "komisyon"))) +
                                     (api ? QString() : QStringLiteral(" ~")),
                                 para(azAlan(r, "hakedis")),
                                 karDisi ? QStringLiteral("—") : azPara(azD(azAlan(r, "net_kar")))};
        }
        // Zero counts as not negative and is drawn green; only a value below zero is red.
        const double net = azD(azAlan(ozet, "net_kar"));
        const DpxSatir alt{QStringLiteral("Toplam"),
                           QString(),
                           azPara(azD(azAlan(ozet, "satis"))),
                           azPara(azD(azAlan(ozet, "komisyon"))),
                           para(azAlan(ozet, "hakedis")),
                           karDisi ? DpxHucre(QStringLiteral("—"))
                                   : DpxHucre::metin(azPara(net), {.renk = QColor::fromRgba(
                                                                       net >= 0 ? Tema::Palet::yesil700
                                                                                : Tema::Palet::kirmizi600)})};
        t->satirlariAyarla(hucreler, alt);
        t->kendiKaydirirAyarla(false);
        d->addWidget(t);
    }
    // This is a caption only: the profit figures in the table come ready in the data and nothing
    // here works them out. The shipping cost in it is read from the summary.
    d->addWidget(
        idxGri(QStringLiteral("Net kâr = satış − maliyet − komisyon − kargo (~") +
               azPara(azD(azAlan(ozet, "kargo"))) +
               QStringLiteral(") − ödenecek KDV − stopaj. Kargo idefix ayarlarındaki varsayılandır.")));
    const QList<Json> gecmis = azL(azAlan(v, "gecmis"));
    if (!gecmis.isEmpty()) {
        d->addWidget(dpxPikselEtiketi(QStringLiteral("Durum geçmişi"), 14, QFont::DemiBold,
                                      Tema::Palet::gri900, nullptr));
        for (const Json &g : gecmis)
            d->addWidget(
                dpxPikselEtiketi(kanalMetni(g, "tarih") + QStringLiteral(" — ") + kanalMetni(g, "durum"), 13,
                                 QFont::Normal, Tema::Palet::gri700, nullptr));
    }
    d->addStretch(1);
    return w;
}

// Builds the row of operation buttons. It dereferences the data without a check, so it may be
// called only when there is some; icerik() calls it after its own test.
QWidget *IdefixSiparisDetay::eylemler() {
    auto *w = new QWidget;
    auto *satir = new SarmaliDuzen(8, 8, false, w);
    const Json &v = *d_->veri();
    const Json s = azM(azAlan(v, "siparis"));
    const Json a = azM(azAlan(v, "aksiyon"));
    const bool yetki = d_->islemYetkisi();
    const bool mesgul = d_->mesgul();
    // Decides per button. Without the permission, or when its flag is not set in the data, no
    // button is made; a null flag means the permission alone is enough. While the lock is held the
    // button is still made but with an empty action, so the row keeps its shape during an
    // operation. The lambda works on locals by reference and must not be kept beyond this
    // function.
    const auto dugme = [&](const char *etiket, const char *anahtar, const char *bayrak,
                           std::function<void()> eylem, bool birincil = false, const char *ipucu = nullptr) {
        if (!yetki || (bayrak && !idefixBayrak(a, bayrak)))
            return;
        auto *b = new DpxDugme({.etiket = QString::fromUtf8(etiket),
                                .birincil = birincil,
                                .eylem = mesgul ? std::function<void()>() : std::move(eylem),
                                .ipucu = ipucu ? QString::fromUtf8(ipucu) : QString()});
        b->setObjectName(QString::fromLatin1(anahtar));
        satir->addWidget(b);
    };
    dugme(
        "Yenile", "ids-yenile", nullptr, [this] { yenile(); }, false, "Sevkiyatı idefix'ten yeniden çek");
    // The one operation sent without a form; it only asks for confirmation. The ones below pass
    // their key to formAc, which looks up title, texts and body rules by it.
    dugme(
        "İşleme Al", "ids-isleme", "isleme_al", [this] { islemeAl(); }, true);
    dugme("Kargo Takip Bildir", "ids-kargo", "kargo", [this] { formAc(QStringLiteral("kargo-bildir")); });
    dugme("Alternatif Teslimat", "ids-alt", "alt_kargo",
          [this] { formAc(QStringLiteral("alternatif-kargo")); });
    dugme("Teslim Edildi", "ids-teslim", "teslim", [this] { formAc(QStringLiteral("teslim-edildi")); });
    dugme("Desi / Koli", "ids-desi-ac", "desi", [this] { formAc(QStringLiteral("desi-koli")); });
    dugme("Sevkiyatı Böl", "ids-bol", "bol", [this] { formAc(QStringLiteral("bol")); });
    dugme("Tedarik Edilemedi", "ids-tedarik", "tedarik",
          [this] { formAc(QStringLiteral("tedarik-edilemedi")); });
    // The web-panel buttons take no lock.
    const QString panel = idefixPanelYolu(d_->no(), kanalMetni(s, "siparis_tarih"));
    // Built outside the helper above, so it keeps its action during an operation, but the
    // permission is still required.
    if (yetki && idefixBayrak(a, "iade_olustur")) {
        auto *b = new DpxDugme({.etiket = QStringLiteral("İade talebi (panelde)"),
                                .eylem = [panel] { pzmWebAc(panel); },
                                .ipucu = QStringLiteral("Web panelinde açılır")});
        b->setObjectName(QStringLiteral("ids-iade-panel"));
        satir->addWidget(b);
    }
    // The label button depends on its flag only, so it is shown to users without the operation
    // permission too. Its address is built from the shipment number, not the order number.
    if (idefixBayrak(a, "etiket")) {
        const QString yol = idefixEtiketYolu(kanalMetni(s, "siparis_no"));
        auto *b = new DpxDugme({.etiket = QStringLiteral("Etiket (panelde)"),
                                .eylem = [yol] { pzmWebAc(yol); },
                                .ipucu = QStringLiteral("Web panelinde açılır")});
        b->setObjectName(QStringLiteral("ids-etiket-panel"));
        satir->addWidget(b);
    }
    return w;
}

namespace {

// Reports a write's outcome: a notice for done, an error dialog for the other two. A refusal and
// an unknown outcome get different headings, because after the second the change may already have
// taken effect at idefix. The caller waits for the dialog, so whatever lock it holds stays held
// meanwhile.
QCoro::Task<> sonucuGoster(QPointer<QWidget> baglam, KanalYazimSonucu s) {
    if (!baglam)
        co_return;
    if (s.sonuc == KanalSonuc::tamam) {
        dpxBildirim(baglam, s.metin);
        co_return;
    }
    QCoro::Task<> h = dpxHata(baglam,
                              s.sonuc == KanalSonuc::hata ? QStringLiteral("İşlem yapılamadı")
                                                          : QStringLiteral("Sonuç belirsiz"),
                              s.metin);
    co_await std::move(h);
}

} // namespace

// Fetches the shipment again under the lock; if the lock is not granted the press does nothing.
void IdefixSiparisDetay::yenile() {
    if (!d_->kilitAl())
        return;
    // The lambda captures nothing and gets the window as a parameter. Parameters are copied into
    // the coroutine's frame, while captures would die with the temporary lambda at the first
    // suspension. The other coroutines started in place here follow the same rule.
    [](QPointer<IdefixSiparisDetay> ben) -> QCoro::Task<> {
        QCoro::Task<KanalYazimSonucu> is = ben->d_->yenile();
        const KanalYazimSonucu s = co_await std::move(is);
        // The window may have gone during the wait, and the lock is reachable only through it, so
        // there is nothing left to release.
        if (!ben)
            co_return;
        if (s.sonuc == KanalSonuc::tamam) {
            dpxBildirim(ben, s.metin);
        } else {
            QCoro::Task<> h = dpxHata(ben, QStringLiteral("Güncellenemedi"), s.metin);
            co_await std::move(h);
        }
        // Tested again because the error dialog was another wait. The lock goes back last, so no
        // second operation starts while the message is open.
        if (ben)
            ben->d_->kilidiBirak();
    }(this);
}

// Takes the lock before asking, so no other operation can begin while the question is open. A
// "no", a refusal and a success all meet at the one release at the end.
void IdefixSiparisDetay::islemeAl() {
    if (!d_->kilitAl())
        return;
    [](QPointer<IdefixSiparisDetay> ben) -> QCoro::Task<> {
        QCoro::Task<bool> soru =
            dpxOnay(ben, QStringLiteral("Sipariş işleme alınsın mı?"), QStringLiteral("İşleme al"),
                    {.metin = QStringLiteral(
                         "Sevkiyat idefix'te \"Hazırlanıyor\" olur ve müşteri artık iptal edemez.")});
        const bool evet = co_await std::move(soru);
        // A declined question skips the request but not the release below.
        if (ben && evet) {
            QCoro::Task<KanalYazimSonucu> is = ben->d_->gonder(QStringLiteral("isleme-al"), Json::object(),
                                                               QStringLiteral("Sipariş işleme alındı."));
            const KanalYazimSonucu s = co_await std::move(is);
            // If the window has gone by now the pointer is null and sonucuGoster returns at once.
            QCoro::Task<> g = sonucuGoster(ben.data(), s);
            co_await std::move(g);
        }
        if (ben)
            ben->d_->kilidiBirak();
    }(this);
}

// Opens the form of one operation and keeps the lock from before its lists are read until the form
// has closed. The lookup stands before the lock in the condition, so an unknown key returns
// without taking it. The definition is held by pointer across all the waits and has to stay valid
// until the form is gone.
void IdefixSiparisDetay::formAc(const QString &islem) {
    const IdefixIslem *tanim = idefixIslem(islem);
    if (!tanim || !d_->kilitAl())
        return;
    [](QPointer<IdefixSiparisDetay> ben, const IdefixIslem *tanim) -> QCoro::Task<> {
        // Shared by the checkboxes, the picker, the save handler and the unsaved-changes check,
        // which end at different times.
        auto f = std::make_shared<FormDurumu>();
        QList<Json> secenekler;
        bool uyari = false;
        // The two forms with a list read it first (once per window).
        if (tanim->ad == u"tedarik-edilemedi" || tanim->ad == u"alternatif-kargo") {
            const bool tedarik = tanim->ad == u"tedarik-edilemedi";
            QCoro::Task<IstekYaniti<QList<Json>>> okuma =
                yanitiBekle(tedarik ? ben->d_->sebepler() : ben->d_->profiller());
            IstekYaniti<QList<Json>> okunan = co_await std::move(okuma);
            // Same rule after each wait: window gone means stop; window alive means that leaving
            // early has to release the lock, as the failed read below does.
            if (!ben)
                co_return;
            if (!okunan.deger) {
                QCoro::Task<> h = dpxHata(ben,
                                          tedarik ? QStringLiteral("Sebepler alınamadı")
                                                  : QStringLiteral("Kargo profilleri alınamadı"),
                                          kanalHataMetni(okunan.hata));
                co_await std::move(h);
                if (ben)
                    ben->d_->kilidiBirak();
                co_return;
            }
            secenekler = std::move(*okunan.deger);
            if (!tedarik) {
                // Narrows the list to the profiles to offer, says whether to warn about them and
                // gives the one to preselect. It has to come before the picker is built, since the
                // picker takes its opening entry from f->secim.
                const IdefixProfilSecimi p = idefixProfilSecimi(secenekler);
                secenekler = p.profiller;
                uyari = p.uyari;
                f->secim = p.baslangic;
            }
        }
        // Copied now, so a redraw or reload behind the open form does not change the items it
        // lists.
        const QList<Json> kalemler = azL(azAlan(*ben->d_->veri(), "kalemler"));
        auto *govde = new QWidget;
        auto *g = new QVBoxLayout(govde);
        g->setSpacing(10);
        // The trailing underscore is needed because "not" is a reserved word in C++.
        const auto not_ = [g](const QString &metin, QRgb renk = Tema::Palet::gri700) {
            QLabel *l = dpxPikselEtiketi(metin, 13, QFont::Normal, renk, nullptr);
            l->setWordWrap(true);
            g->addWidget(l);
        };
        const auto alan = [g](const QString &etiket, bool zorunlu, QWidget *w) {
            g->addWidget(new DpxAlan(etiket, zorunlu, w));
        };
        // Puts an entry with id 0 first to stand for "nothing chosen" and turns it back into an
        // empty optional: picking id 7 stores 7, picking the first entry stores no value. Real
        // options therefore need an id other than 0.
        const auto secici = [g, f](const QString &bos, const QString &etiket, const QString &anahtar,
                                   QList<DpxSecenek<qint64>> ogeler) {
            ogeler.prepend({0, bos});
            auto *s = new DpxSecici<qint64>(f->secim.value_or(0), ogeler, [f](const qint64 &v) {
                f->secim = v ? std::optional<qint64>(v) : std::nullopt;
            });
            s->setObjectName(anahtar);
            g->addWidget(new DpxAlan(etiket, true, s));
        };
        const QString &ad = tanim->ad;
        // One branch builds the inputs of one operation. The keys given to girdi() are the names
        // under which idefixGovde gets the texts, so the two have to change together. The last
        // branch takes whatever key is not named before it, so a new form operation needs a branch
        // of its own.
        if (ad == u"kargo-bildir") {
            not_(QStringLiteral(
                "Kendi kargo anlaşmanızla gönderdiyseniz takip bilgisini girin; sevkiyat idefix'te "
                "\"Kargoda\" olur. Takip adresi siparişteki kargo firmasıyla uyumlu olmalı."));
            alan(QStringLiteral("Takip numarası"), true, girdi(*f, QStringLiteral("ids-takip-no")));
            alan(QStringLiteral("Takip adresi"), true,
                 girdi(*f, QStringLiteral("ids-takip-url"), QStringLiteral("https://…")));
        } else if (ad == u"alternatif-kargo") {
            not_(QStringLiteral(
                "Kendi aracınızla ya da idefix'in takip edemediği bir kargoyla gönderiyorsanız kullanın. "
                "Telefon girerseniz takip adresi gerekmez; girmezseniz takip adresi zorunlu. Teslim "
                "edince \"Teslim Edildi\" bildirin."));
            // Shown when the selection above raised its warning, so the user knows why the list is
            // not narrowed.
            if (uyari)
                not_(QStringLiteral(
                         "idefix'te \"alternatif teslimat\" niteliğinde profil bulunamadı; tüm profiller "
                         "listelendi. Profil idefix satıcı panelinde tanımlı olmalı."),
                     Tema::Palet::amber800);
            QList<DpxSecenek<qint64>> ogeler;
            for (const Json &p : secenekler)
                ogeler << DpxSecenek<qint64>{azI(azAlan(p, "id")), idefixProfilEtiketi(p)};
            secici(QStringLiteral("Kargo profili seçin…"), QStringLiteral("Kargo profili"),
                   QStringLiteral("ids-alt-profil"), ogeler);
            alan(QStringLiteral("Telefon (kendi aracımda)"), false, girdi(*f, QStringLiteral("ids-alt-tel")));
            alan(QStringLiteral("Takip adresi"), false,
                 girdi(*f, QStringLiteral("ids-alt-url"), QStringLiteral("https://…")));
            alan(QStringLiteral("Takip no (isteğe bağlı)"), false, girdi(*f, QStringLiteral("ids-alt-no")));
            auto *iki = new QHBoxLayout;
            iki->addWidget(new DpxAlan(QStringLiteral("Koli (isteğe bağlı)"), false,
                                       girdi(*f, QStringLiteral("ids-alt-koli"), {}, true)));
            iki->addWidget(new DpxAlan(QStringLiteral("Desi (isteğe bağlı)"), false,
                                       girdi(*f, QStringLiteral("ids-alt-desi"), {}, true)));
            g->addLayout(iki);
        } else if (ad == u"teslim-edildi") {
            not_(QStringLiteral(
                "Yalnız alternatif teslimatla (kendi aracım / takip edilemeyen kargo) gönderilen "
                "sevkiyatlarda kabul edilir. Belge adresi ve teslim kodu isteğe bağlıdır."));
            alan(QStringLiteral("Teslim belgesi adresi"), false,
                 girdi(*f, QStringLiteral("ids-teslim-belge"), QStringLiteral("https://…")));
            alan(QStringLiteral("Teslim kodu"), false, girdi(*f, QStringLiteral("ids-teslim-kod")));
        } else if (ad == u"desi-koli") {
            auto *iki = new QHBoxLayout;
            // Opens with "1", which girdi() records as the opening text, so the form can still be
            // closed without a question. The desi field starts empty.
            iki->addWidget(new DpxAlan(QStringLiteral("Koli adedi"), true,
                                       girdi(*f, QStringLiteral("ids-koli"), {}, true, QStringLiteral("1"))));
            iki->addWidget(new DpxAlan(QStringLiteral("Toplam desi"), true,
                                       girdi(*f, QStringLiteral("ids-desi"), {}, true)));
            g->addLayout(iki);
        } else if (ad == u"bol") {
            not_(QStringLiteral(
                "Bu pakette KALACAK kalemleri seçin; seçilmeyenler idefix'te yeni bir sevkiyata taşınır. "
                "Eski sevkiyat \"Bölündü\" olur."));
            // The same set has the opposite meaning in the two item forms: here the ticked items
            // stay in the shipment, in the last branch the ticked ones are cancelled.
            g->addWidget(kalemSecici(f, kalemler));
        } else {
            not_(QStringLiteral(
                "Tedarik edemediğiniz kalemleri seçin. Seçilen kalemler iptal olur; kalanlar idefix'te "
                "yeni sevkiyat olarak devam eder. Bu işlem geri alınamaz."));
            g->addWidget(kalemSecici(f, kalemler));
            QList<DpxSecenek<qint64>> ogeler;
            for (const Json &r : secenekler)
                ogeler << DpxSecenek<qint64>{azI(azAlan(r, "id")), azS(azAlan(r, "ad"))};
            secici(QStringLiteral("Sebep seçin…"), QStringLiteral("Sebep"), QStringLiteral("ids-sebep"),
                   ogeler);
        }
        // Taken after the branches and before the form is shown. With profile 5 preselected both
        // hold 5 and the form is clean; only choosing another entry, or none, makes it dirty.
        f->ilkSecim = f->secim;
        auto *pencere = new DpxFormPenceresi({.baslik = tanim->baslik,
                                              .govde = govde,
                                              .enFazlaGenislik = qreal(tanim->genislik),
                                              .birincilEtiket = tanim->dugme,
                                              .mesgulEtiket = QStringLiteral("İşleniyor")});
        const QPointer<DpxFormPenceresi> ref(pencere);
        // The form itself is the context object, so the connection ends with it. The handler keeps
        // only guarded pointers to the two windows and its own share of the form state.
        QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, [ref, f, ben, tanim] {
            [](QPointer<DpxFormPenceresi> p, std::shared_ptr<FormDurumu> f, QPointer<IdefixSiparisDetay> ben,
               const IdefixIslem *tanim) -> QCoro::Task<> {
                // A press while a save is already running is ignored, and so is one that arrives
                // after either window has gone.
                if (!p || p->mesgul() || !ben)
                    co_return;
                // One copy of the inputs feeds both the body and the confirmation text, so what
                // the user agrees to is what is sent.
                const IdefixFormGirdisi girdi = f->girdi();
                // Gives either the body or a message about the inputs. The message is shown over
                // the form, which stays open as it was, and nothing is sent.
                const std::variant<Json, QString> govde = idefixGovde(tanim->ad, girdi);
                if (const QString *h = std::get_if<QString>(&govde)) {
                    QCoro::Task<> d = dpxHata(p, *h);
                    co_await std::move(d);
                    co_return;
                }
                QCoro::Task<bool> soru =
                    dpxOnay(p, tanim->onayBaslik, tanim->dugme,
                            {.metin = idefixOnayMetni(tanim->ad, girdi), .tehlike = tanim->tehlike});
                const bool evet = co_await std::move(soru);
                // Declining only ends this attempt; the form stays open with its inputs and the
                // lock stays with formAc.
                if (!p || !ben || !evet)
                    co_return;
                const QPointer<IdefixSiparisDetay> detay = ben;
                const Json g = std::get<Json>(govde);
                std::function<QCoro::Task<KanalYazimSonucu>()> yazim = [detay, tanim, g] {
                    return detay->denetleyici().gonder(tanim->ad, g, tanim->basari);
                };
                // Runs the write against the form's own state. An empty result carries no outcome,
                // so no message is shown and the form is not closed from here.
                QCoro::Task<std::optional<KanalYazimSonucu>> kayit =
                    kanalKaydet(p->durum(), std::move(yazim));
                const std::optional<KanalYazimSonucu> yanit = co_await std::move(kayit);
                if (!p || !yanit)
                    co_return;
                const KanalYazimSonucu s = *yanit;
                QCoro::Task<> sonuc = sonucuGoster(p.data(), s);
                co_await std::move(sonuc);
                // The form stays with its inputs after a refusal; it closes once the outcome is
                // done or open, so the same request is not sent again from it at once.
                if (p && s.sonuc != KanalSonuc::hata)
                    p->bitir();
            }(ref, f, ben, tanim);
        });
        // Typed input and the items or option chosen are asked about before Esc or × drops them;
        // nothing closes it while the request runs.
        pencere->kirliIslevAyarla([f] { return f->kirli(); });
        // Waits until the form has closed and only then releases the lock, so the buttons behind
        // it stay without action and the detail window cannot be closed as long as the form is
        // open.
        QCoro::Task<QVariant> ac = formPenceresiAc(ben, pencere);
        co_await std::move(ac);
        if (ben)
            ben->d_->kilidiBirak();
    }(this, tanim);
}

} // namespace tarvix
