/*
 * Draws the new-quote wizard and offers it as a dialog box and as a page. Input goes to the
 * controller, which announces changes, and yenile() then redraws from the controller's state; the
 * controls are not the source of truth. Selection cards are rebuilt only when their signature
 * changes, while the defaults and the error notice are rebuilt on each call. The wizard does not
 * close itself or navigate: it reports the finished quote or the wish to leave through callbacks.
 * tklSihirbazAc() answers these by closing the box, TeklifYeniEkrani by changing the route.
 */
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/ekranlar/teklif/tkl_cari_arama.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_baslik_satiri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QLabel *baslikEtiketi(const QString &metin, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(12, QFont::DemiBold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    return l;
}

QLabel *griEtiket(const QString &metin, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(11.5));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// One choosable card: a radio mark, the title on one line, the detail on at most two.
class SecimKarti : public QWidget {
public:
    SecimKarti(QString baslik, QString alt, bool secili, bool acik, std::function<void()> tik, QWidget *ust)
        : QWidget(ust), baslik_(std::move(baslik)), alt_(std::move(alt)), secili_(secili), acik_(acik),
          tik_(std::move(tik)) {
        setFixedWidth(208);
        // The detail's two lines sit at 32 and 48, each 16 high, and end at 64, within the 70.
        // Text that does not fit is cut when painted, so the tooltip carries all of it.
        setFixedHeight(alt_.isEmpty() ? 44 : 70);
        if (acik_)
            setCursor(Qt::PointingHandCursor);
        setToolTip(alt_.isEmpty() ? baslik_ : baslik_ + u'\n' + alt_);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset keeps the outline whole inside the widget; without it the edge
        // would be clipped.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor::fromRgba(secili_ ? Tema::birincil : Tema::Palet::gri200), secili_ ? 1.5 : 1));
        p.setBrush(QColor::fromRgba(secili_ ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
        p.drawRoundedRect(r, 10, 10);
        const QRectF nokta(12, 14, 14, 14);
        p.setPen(QPen(QColor::fromRgba(secili_ ? Tema::birincil : Tema::Palet::gri400), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(nokta);
        if (secili_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(Tema::birincil));
            // Taking 3.5 from each side of the 14-pixel ring leaves a 7-pixel dot in its middle.
            p.drawEllipse(nokta.adjusted(3.5, 3.5, -3.5, -3.5));
        }
        // The text starts right of the radio mark and ends 10 pixels before the edge: 208 − 34 −
        // 10 leaves 164 pixels.
        const qreal x = 34, w = width() - x - 10;
        p.setFont(dpxYazi(12.5, QFont::DemiBold));
        p.setPen(QColor::fromRgba(Tema::Palet::gri800));
        p.drawText(QRectF(x, 10, w, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(baslik_, Qt::ElideRight, int(w)));
        if (!alt_.isEmpty()) {
            p.setFont(dpxYazi(11));
            p.setPen(QColor::fromRgba(Tema::Palet::gri500));
            const QFontMetrics fm = p.fontMetrics();
            QString kalan = alt_;
            QString bir = fm.elidedText(kalan, Qt::ElideNone, int(w));
            // Two lines at most, the second cut with an ellipsis.
            int kes = kalan.size();
            // Shortens the first line one character at a time until it fits, so it may break
            // inside a word. The rest goes to the second line without its leading space; a detail
            // that fits whole leaves that line empty.
            while (kes > 0 && fm.horizontalAdvance(kalan.left(kes)) > w)
                --kes;
            bir = kalan.left(kes);
            const QString iki = fm.elidedText(kalan.mid(kes).trimmed(), Qt::ElideRight, int(w));
            p.drawText(QRectF(x, 32, w, 16), Qt::AlignLeft | Qt::AlignVCenter, bir);
            if (!iki.isEmpty())
                p.drawText(QRectF(x, 48, w, 16), Qt::AlignLeft | Qt::AlignVCenter, iki);
        }
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The choice is made on release and only inside the card, so a press can be taken back by
        // dragging away.
        if (acik_ && tik_ && olay->button() == Qt::LeftButton &&
            rect().contains(olay->position().toPoint())) {
            // The callback changes the controller, whose signal replaces the cards, this one among
            // them. The local copy keeps the function alive until it returns, whatever happens to
            // the card.
            const std::function<void()> f = tik_;
            f();
        }
    }

private:
    QString baslik_, alt_;
    bool secili_, acik_;
    std::function<void()> tik_;
};

} // namespace

// Builds the fixed frame once and leaves the changing parts to yenile(). ayar_ must be initialised
// before denetleyici_, because the customer id is read from the member and the parameter has been
// moved from.
TeklifSihirbazi::TeklifSihirbazi(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)),
      denetleyici_(new TeklifSihirbazDenetleyici(oturum, ayar_.cariId, this)) {
    setObjectName(QStringLiteral("TeklifSihirbazi"));
    setFocusPolicy(Qt::StrongFocus);
    TeklifSihirbazDenetleyici *d = denetleyici_;
    auto *dizi = dpxDikeyDuzen(this, 0);

    // Header.
    const TklBaslikSatiri bas =
        tklBaslikSatiri(this, Ikon{0xf0d0}, 16, Tema::birincil, QStringLiteral("Yeni teklif"),
                        dpxYazi(16, QFont::Bold), QMargins(22, 18, 18, 12), 10);
    QWidget *ust_ = bas.satir;
    QHBoxLayout *uy = bas.dizi;
    kapat_ = new DpxDugme({.simge = Ikon{0xf00d},
                           .eylem =
                               [this] {
                                   if (ayar_.vazgecildi)
                                       ayar_.vazgecildi();
                               },
                           .ipucu = QStringLiteral("Kapat (Esc)")},
                          ust_);
    kapat_->setObjectName(QStringLiteral("sihirbaz-kapat"));
    uy->addWidget(kapat_);
    dizi->addWidget(ust_);

    // Body.
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma_ = kaydirma;
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 8, {22, 4, 22, 12});
    // Without the create right the form still opens and can be filled in; yenile() keeps the
    // create button disabled.
    if (!d->olusturabilir())
        g->addWidget(
            new TklUyari({.mesaj = QStringLiteral("Teklif oluşturma yetkiniz yok."), .hata = true}, govde));
    g->addWidget(baslikEtiketi(QStringLiteral("Müşteri (cari) *"), govde));
    // The search box reports both a choice and each change of its text, because editing the text
    // after a choice can drop the customer.
    arama_ = new TklCariArama(oturum,
                              {.ipucu = QStringLiteral("Cari adı, VKN ya da telefon ile arayın…"),
                               .secildi = [d](const TeklifCariAdayi &c) { d->cariSec(c); },
                               .degisti =
                                   [d](const QString &m) {
                                       d->cariMetniDegisti(m);
                                   }},
                              govde);
    g->addWidget(arama_);
    // An empty holder that keeps the cards' place in the layout; yenile() puts the current cards
    // in it. The defaults and the error notice have holders of the same kind further down.
    kartYeri_ = new QWidget(govde);
    kartDizisi_ = dpxDikeyDuzen(kartYeri_, -1, {0, 4, 0, 4});
    g->addWidget(kartYeri_);
    auto *iki = new QGridLayout;
    iki->setHorizontalSpacing(14);
    iki->setVerticalSpacing(6);
    iki->addWidget(baslikEtiketi(QStringLiteral("Belge türü"), govde), 0, 0);
    iki->addWidget(baslikEtiketi(QStringLiteral("Başlık / konu"), govde), 0, 1);
    // Starts with no options; the first yenile() call fills in the list and sets the chosen value.
    tur_ = new DpxSecici<QString>(
        d->belgeTurleri().first().first, {}, [d](const QString &k) { d->turSec(k); }, govde);
    tur_->setObjectName(QStringLiteral("sihirbaz-tur"));
    iki->addWidget(tur_, 1, 0);
    baslik_ = new DpxGirdi({.ipucu = QStringLiteral("Örn. 2026 yıllık bakım teklifi"),
                            .degisti =
                                [d](const QString &m) {
                                    d->baslikAyarla(m);
                                }},
                           govde);
    baslik_->setObjectName(QStringLiteral("sihirbaz-baslik"));
    iki->addWidget(baslik_, 1, 1);
    iki->setColumnStretch(0, 1);
    iki->setColumnStretch(1, 1);
    g->addLayout(iki);
    g->addWidget(baslikEtiketi(QStringLiteral("İç not"), govde));
    icNot_ = new DpxGirdi({.ipucu = QStringLiteral("İsteğe bağlı"),
                           .degisti =
                               [d](const QString &m) {
                                   d->icNotAyarla(m);
                               }},
                          govde);
    icNot_->setObjectName(QStringLiteral("sihirbaz-ic-not"));
    g->addWidget(icNot_);
    g->addWidget(griEtiket(QStringLiteral("Yalnız ekibiniz görür; belgeye basılmaz."), govde));
    varsayilanYeri_ = new QWidget(govde);
    varsayilanDizisi_ = dpxDikeyDuzen(varsayilanYeri_, -1, {0, 6, 0, 0});
    g->addWidget(varsayilanYeri_);
    hataYeri_ = new QWidget(govde);
    hataDizisi_ = dpxDikeyDuzen(hataYeri_, -1, {0, 6, 0, 0});
    g->addWidget(hataYeri_);
    g->addStretch(1);
    kaydirma->setWidget(govde);
    // The body scrolls on the box's own white, like its header and footer.
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma->viewport()->setAutoFillBackground(false);
    govde->setObjectName(QStringLiteral("sihirbaz-govde"));
    // The rule names this one widget; a plain background rule would be inherited by the fields and
    // cards inside it.
    govde->setStyleSheet(QStringLiteral("#sihirbaz-govde { background: transparent; }"));
    dizi->addWidget(kaydirma, 1);

    // Footer.
    auto *alt = new QWidget(this);
    auto *ay = dpxYatayDuzen(alt, -1, {22, 12, 22, 18});
    ay->addStretch(1);
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                            .eylem =
                                [this] {
                                    if (ayar_.vazgecildi)
                                        ayar_.vazgecildi();
                                }},
                           alt);
    vazgec_->setObjectName(QStringLiteral("sihirbaz-vazgec"));
    ay->addWidget(vazgec_);
    olustur_ = new DpxDugme({.etiket = QStringLiteral("Oluştur ve düzenle"),
                             .simge = Ikon{0xf061},
                             .birincil = true,
                             .eylem = [this] { olustur(); },
                             .ipucu = QStringLiteral("Ctrl+Enter")},
                            alt);
    olustur_->setObjectName(QStringLiteral("sihirbaz-olustur"));
    ay->addWidget(olustur_);
    dizi->addWidget(alt);

    // Connected before the load below, because veriGetir() announces its loading state before its
    // first wait and the spinner depends on that signal.
    connect(d, &TeklifSihirbazDenetleyici::degisti, this, &TeklifSihirbazi::yenile);
    yenile();
    // A wizard opened for a customer starts loading at once; otherwise cariSec() loads when one is
    // chosen.
    if (d->cari())
        d->veriGetir();
}

TeklifSihirbazi::~TeklifSihirbazi() = default;

bool TeklifSihirbazi::kirli() const {
    const TeklifSihirbazDenetleyici &d = *denetleyici_;
    // The customer the wizard was opened for is no input of the user's; one chosen is, and so
    // are its contact and branch picked after it.
    const bool cari = d.cari() && d.cari()->cariId != ayar_.cariId;
    return cari || !arama_->metin().trimmed().isEmpty() || !d.baslik().isEmpty() || !d.icNot().isEmpty();
}

// Builds the cards for the current state and returns them without a parent; yenile() gives them
// one. It must be called only with a customer chosen, as the failure branch reads its id. Without
// data it returns a spinner, a failure notice or an empty widget.
QWidget *TeklifSihirbazi::kartlar() {
    const TeklifSihirbazDenetleyici &d = *denetleyici_;
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 6);
    if (d.yukleniyor() && !d.veri()) {
        dizi->addWidget(new DpxDonenSimge(18, Tema::birincil, w), 0, Qt::AlignLeft);
        return w;
    }
    if (d.veriHatasi() && !d.veri()) {
        const TeklifHata h = TeklifHata::den(d.veriHatasi());
        const qint64 cariId = d.cari()->cariId;
        // When the failure says the server lacks this function, a retry would not help, so the
        // button opens the web page for the same customer instead. Other failures offer the load
        // again.
        DpxDugme *dugme =
            h.sunucudaYok()
                ? new DpxDugme({.etiket = QStringLiteral("Panelde aç"),
                                .simge = Ikon{0xf35d},
                                .eylem =
                                    [cariId] {
                                        siteyiAc(QStringLiteral("/teklif/yeni?cari_id=%1").arg(cariId));
                                    }})
                : new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [d = denetleyici_] {
                                    d->veriGetir();
                                }});
        // A failed load does not block the create: the button depends on the customer and the
        // right, not on this data, and the body simply omits contact and address.
        dizi->addWidget(new TklUyari(
            {.mesaj = tklHataMetni(h) + QStringLiteral(" Kişi/adres seçmeden de devam edebilirsiniz."),
             .son = dugme},
            w));
        return w;
    }
    if (!d.veri())
        return w;
    // While a create is running or its outcome is open, the cards show the choice but take no
    // clicks; the controller's setters refuse changes then as well.
    const bool acik = !d.belirsiz() && !d.olusturuluyor();
    // Adds one titled group to the column: a grey hint when the list is empty, otherwise wrapping
    // cards. Contacts and addresses are both brought to id, title and detail so that they can
    // share it.
    const auto grup = [&](const QString &baslik, const QString &bos,
                          QList<std::tuple<qint64, QString, QString>> ogeler, qint64 secili,
                          std::function<void(qint64)> sec) {
        dizi->addWidget(baslikEtiketi(baslik, w));
        if (ogeler.isEmpty()) {
            dizi->addWidget(griEtiket(bos, w));
            return;
        }
        auto *kutu = new QWidget(w);
        auto *s = new SarmaliDuzen(8, 8, false, kutu);
        s->setContentsMargins(0, 0, 0, 0);
        for (const auto &[id, b, a] : ogeler) {
            // Each card gets its own copy of the id and of the choosing function, since the loop
            // variables and the arguments are gone when the click comes.
            auto *k = new SecimKarti(
                b, a, id == secili, acik, [sec, id = id] { sec(id); }, kutu);
            k->setObjectName(QStringLiteral("sihirbaz-kart-%1").arg(id));
            s->addWidget(k);
        }
        dizi->addWidget(kutu);
    };
    QList<std::tuple<qint64, QString, QString>> kisiler, adresler;
    for (const TeklifKisi &k : d.veri()->kisiler) {
        QStringList alt;
        // Empty parts are skipped before joining, so a contact without a phone shows its role and
        // e-mail with a single separator between them.
        for (const QString &p : {k.gorev, k.telefon, k.eposta})
            if (!p.isEmpty())
                alt << p;
        kisiler.append({k.id, k.ad, alt.join(QStringLiteral(" · "))});
    }
    for (const TeklifAdres &a : d.veri()->adresler)
        adresler.append({a.id, a.ad, a.metin});
    TeklifSihirbazDenetleyici *dp = denetleyici_;
    grup(QStringLiteral("İletişim kişisi"),
         QStringLiteral("Carinin kayıtlı iletişim kişisi yok; cari kartındaki bilgiler kullanılır."), kisiler,
         d.kisiId(), [dp](qint64 id) { dp->kisiSec(id); });
    grup(QStringLiteral("Şube / adres"), QStringLiteral("Kayıtlı şube yok; carinin ana adresi kullanılır."),
         adresler, d.adresId(), [dp](qint64 id) { dp->adresSec(id); });
    return w;
}

// Brings every control in line with the controller. It runs on each degisti, also in the middle of
// typing, so the text fields are only locked or unlocked here and their text is not written back,
// apart from the customer's name.
void TeklifSihirbazi::yenile() {
    const TeklifSihirbazDenetleyici &d = *denetleyici_;
    const bool kilit = d.belirsiz() || d.olusturuluyor();
    // The cards are made again only when what they show changed.
    const QString imza = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                             .arg(d.cari() ? d.cari()->cariId : 0)
                             .arg(d.veri().has_value())
                             .arg(bool(d.veriHatasi()))
                             .arg(d.yukleniyor())
                             .arg(d.kisiId())
                             .arg(d.adresId())
                             .arg(kilit);
    // For example "12|1|0|0|5|0|0" means customer 12 with data, no failure, not loading, contact
    // 5, no address, unlocked. Anything new that the cards show must enter this signature, or they
    // will stay out of date.
    if (imza != kartImzasi_) {
        kartImzasi_ = imza;
        if (kartIcerik_) {
            kartIcerik_->hide();
            // The change may have come from a click on one of these cards, so they are hidden now
            // and deleted once that event is over.
            kartIcerik_->deleteLater();
        }
        // Without a customer an empty widget takes the place, which clears the cards of the one
        // just dropped.
        kartIcerik_ = d.cari() ? kartlar() : new QWidget;
        kartIcerik_->setParent(kartYeri_);
        kartDizisi_->addWidget(kartIcerik_);
        kartIcerik_->show();
    }
    // Writes the name into the search box when it arrives from outside, as when loaded data
    // replaces "Cari #12". While the user types another text the customer has been dropped, so the
    // typing is not overwritten.
    if (d.cari() && arama_->metin() != d.cariMetni() && !d.cariMetni().isEmpty() &&
        d.cari()->ad == d.cariMetni())
        arama_->setMetin(d.cariMetni());
    QList<DpxSecenek<QString>> turler;
    for (const auto &[kod, etiket] : d.belgeTurleri())
        turler.append({kod, etiket});
    // The customer's data can bring its own types, so the options are set again each time, and the
    // chosen value after them.
    tur_->setOgeler(turler);
    tur_->setDeger(d.belgeTuru());
    // After an uncertain create every field stays as it was sent.
    arama_->girdi()->setSaltOkunur(kilit);
    tur_->setEnabled(!kilit);
    baslik_->setSaltOkunur(kilit);
    icNot_->setSaltOkunur(kilit);

    // The holder is emptied first; otherwise every change would add another box below the last
    // one.
    dpxDuzeniBosalt(varsayilanDizisi_);
    if (d.veri() && !d.veri()->varsayilanlar.isEmpty()) {
        auto *kutu = new QFrame(varsayilanYeri_);
        kutu->setObjectName(QStringLiteral("sihirbaz-varsayilanlar"));
        kutu->setStyleSheet(QStringLiteral("#sihirbaz-varsayilanlar { background: %1; border-radius: 10px; }")
                                .arg(Tema::stilRengi(Tema::Palet::gri50)));
        auto *ic = new QGridLayout(kutu);
        ic->setContentsMargins(12, 10, 12, 10);
        ic->addWidget(baslikEtiketi(QStringLiteral("Firma varsayılanları (belgede düzenlenebilir)"), kutu), 0,
                      0, 1, 2);
        // Row 0 is the heading across both columns, so the pairs begin at row 1; the row number
        // advances only after the text, which keeps each label beside it.
        int r = 1;
        for (const auto &[etiket, metin] : d.veri()->varsayilanlar) {
            QLabel *e = griEtiket(etiket, kutu);
            e->setFixedWidth(120);
            ic->addWidget(e, r, 0, Qt::AlignTop);
            QLabel *m = dpxDuzEtiket(metin, kutu);
            m->setWordWrap(true);
            // Two lines and 2 pixels at most, so a long default text cannot push the rest of the
            // form far down.
            m->setMaximumHeight(m->fontMetrics().lineSpacing() * 2 + 2);
            ic->addWidget(m, r++, 1);
        }
        ic->setColumnStretch(1, 1);
        varsayilanDizisi_->addWidget(kutu);
    }

    dpxDuzeniBosalt(hataDizisi_);
    if (d.hata()) {
        const TeklifHata &h = *d.hata();
        DpxDugme *panel = nullptr;
        if (h.sunucudaYok()) {
            // The customer may have been dropped by typing after the failed create, so 0 is
            // possible here and the link then goes without the parameter.
            const qint64 cariId = d.cari() ? d.cari()->cariId : 0;
            panel = new DpxDugme(
                {.etiket = QStringLiteral("Panelde aç"), .simge = Ikon{0xf35d}, .eylem = [cariId] {
                     siteyiAc(cariId > 0 ? QStringLiteral("/teklif/yeni?cari_id=%1").arg(cariId)
                                         : QStringLiteral("/teklif/yeni"));
                 }});
        }
        // An open outcome is not shown as an error, because the quote may have been created.
        auto *u = new TklUyari({.mesaj = tklHataMetni(h), .son = panel, .hata = !d.belirsiz()}, hataYeri_);
        u->setObjectName(QStringLiteral("sihirbaz-hata"));
        hataDizisi_->addWidget(u);
        // The notice is brought into view, through the box's body and the page around the card:
        // it says why only "Tekrar dene" is offered.
        dpxGoruneKaydir(u);
    }

    // In the open state the same button becomes the retry; the click still goes through olustur(),
    // and the controller decides between a new write and a repeat.
    olustur_->setEtiket(d.olusturuluyor() ? QStringLiteral("Oluşturuluyor…")
                        : d.belirsiz()    ? QStringLiteral("Tekrar dene")
                                          : QStringLiteral("Oluştur ve düzenle"));
    // Stays enabled while the outcome is open, as the retry is needed then. The customer cannot be
    // missing at that point, because the controller refuses changes to it.
    olustur_->setEnabled(!d.olusturuluyor() && d.cari() && d.olusturabilir());
    // Both ways out are disabled during sending, so the window is not closed by them before the
    // answer is known.
    vazgec_->setEnabled(!d.olusturuluyor());
    kapat_->setEnabled(!d.olusturuluyor());
}

// Passes the create on to the controller and handles only success. A failure needs nothing here:
// the controller has stored it and signalled, and yenile() has put up the notice.
QCoro::Task<> TeklifSihirbazi::olustur() {
    QPointer<TeklifSihirbazi> ben(this);
    const std::optional<TeklifYeniBelge> belge = co_await denetleyici_->olustur();
    // The wizard may have been destroyed during the wait, so this test comes before any use of its
    // members.
    if (!ben || !belge)
        co_return;
    // When the document was already made under this key, as after a repeated uncertain attempt,
    // the message says so; the steps that follow are the same.
    dpxBildirim(this,
                belge->mukerrer ? QStringLiteral("Teklif zaten oluşturulmuştu")
                                : QStringLiteral("Teklif oluşturuldu"),
                {.alt = belge->no});
    // Comes last because the owner closes the box or leaves the page in this callback; no member
    // may be used after it.
    if (ayar_.olusturuldu)
        ayar_.olusturuldu(*belge);
}

void TeklifSihirbazi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // The customer is what the user starts with.
    if (!denetleyici_->cari()) {
        QPointer<TklCariArama> a = arama_;
        // The focus is set once the show event is over, and the pointer is tested in case the
        // search box is gone by then.
        QTimer::singleShot(0, this, [a] {
            if (a)
                a->girdi()->alan()->setFocus(Qt::OtherFocusReason);
        });
    }
}

// Handles the shortcuts for the whole wizard. They return without the base class, so the key does
// not travel on to the parent; other keys, plain Enter among them, go the usual way.
void TeklifSihirbazi::keyPressEvent(QKeyEvent *olay) {
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) &&
        (olay->modifiers() & Qt::ControlModifier)) {
        // Only the right is tested here. Without a customer the controller answers with its
        // "choose a customer" message, and during sending it ignores the call.
        if (denetleyici_->olusturabilir())
            olustur();
        return;
    }
    if (olay->key() == Qt::Key_Escape) {
        if (ayar_.vazgecildi)
            ayar_.vazgecildi();
        return;
    }
    QWidget::keyPressEvent(olay);
}

// Opens the wizard in a box and waits until it closes. The new quote's id travels as the box's
// result, and navigation happens only after the box is gone.
QCoro::Task<> tklSihirbazAc(QWidget *baglam, Kapsayici &oturum) {
    QPointer<QWidget> ben(baglam);
    auto *kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("sihirbaz-kutusu"));
    kutu->setStyleSheet(QStringLiteral("#sihirbaz-kutusu { background: %1; border-radius: 16px; }")
                            .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    kutu->setMaximumWidth(720);
    kutu->setMinimumWidth(560);
    // As tall as the window allows, so the contacts, addresses and a notice fit without scrolling.
    const int pencere = baglam && baglam->window() ? baglam->window()->height() : 760;
    // The height leaves 48 pixels of the window free but stays between 420 and 760: a window of
    // 600 gives 552, one of 1000 gives 760, and one of 400 gives 420.
    kutu->setFixedHeight(std::clamp(pencere - 48, 420, 760));
    auto *dizi = dpxDikeyDuzen(kutu);
    QPointer<QFrame> k = kutu;
    auto *s = new TeklifSihirbazi(oturum,
                                  {.olusturuldu =
                                       [k](const TeklifYeniBelge &b) {
                                           if (k)
                                               dpxDiyalogKapat(k, QVariant::fromValue(b.id));
                                       },
                                   .vazgecildi =
                                       [k] {
                                           // Leaving goes through the form box's close request and
                                           // passes no id.
                                           if (k)
                                               formKutusuKapatIste(k);
                                       }},
                                  kutu);
    dizi->addWidget(s);
    const QPointer<TeklifSihirbazi> sp(s);
    FormKutusuAyari ayar{.kirli = [sp] { return sp && sp->kirli(); },
                         .kaydet =
                             [sp] {
                                 // The box's save action follows the button's enabled state, so it
                                 // obeys the same conditions as a click: a customer, the right,
                                 // and no create in progress.
                                 if (sp && sp->olusturDugmesi()->isEnabled())
                                     sp->olustur();
                             },
                         .mesgul =
                             [sp] {
                                 return sp && sp->denetleyici()->olusturuluyor();
                             }};
    const QVariant sonuc = co_await formKutusuAc(baglam, kutu, std::move(ayar));
    if (!ben)
        co_return;
    // The refresh also runs after a cancel, since a create left with an open outcome may still
    // have made a quote.
    tklTazele(oturum);
    // A box closed without a quote gives no positive id, and the user stays on the current screen.
    if (sonuc.isValid() && sonuc.toLongLong() > 0)
        ekranaGit(oturum, QStringLiteral("/teklif/duzenle?id=%1").arg(sonuc.toLongLong()));
}

// The same wizard as a page: there is no box to close, so success and leaving both change the
// route. The callbacks keep a pointer to the session, which must outlive the page.
TeklifYeniEkrani::TeklifYeniEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("TeklifYeniEkrani"));
    auto *dizi = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    auto *sayfa = new QWidget;
    auto *s = dpxDikeyDuzen(sayfa, 14, {18, 18, 18, 18});
    s->addWidget(new TeklifModulBasligi(
        oturum, QStringLiteral("Yeni teklif — müşteri, iletişim kişisi ve belge türünü seçin."), {}, sayfa));
    Kapsayici *k = &oturum;
    sihirbaz_ =
        new TeklifSihirbazi(oturum, {.cariId = cariId,
                                     .olusturuldu =
                                         [k](const TeklifYeniBelge &b) {
                                             // The quote data is refreshed before the editor is
                                             // opened.
                                             tklTazele(*k);
                                             ekranaGit(*k, QStringLiteral("/teklif/duzenle?id=%1").arg(b.id));
                                         },
                                     .vazgecildi =
                                         [k] {
                                             ekranaGit(*k, QStringLiteral("/teklif/teklifler"));
                                         }});
    // The wizard's body scrolls inside a page that scrolls too; the minimum keeps the inner area
    // from being squeezed to a strip in a low window.
    sihirbaz_->setMinimumHeight(560);
    auto *kart = new DpxKart(sihirbaz_);
    kart->setMaximumWidth(760);
    kart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *orta = new QHBoxLayout;
    orta->addStretch(1);
    // With stretch 100 against 1 on each side the card takes nearly the whole width, until its
    // maximum of 760; beyond that the sides share the rest and the card stays centred.
    orta->addWidget(kart, 100);
    orta->addStretch(1);
    s->addLayout(orta);
    s->addStretch(1);
    kaydirma->setWidget(sayfa);
    dizi->addWidget(kaydirma);
}

} // namespace tarvix
