/*
 * Lets the user edit, save, test and switch off the Geliver connection. yukle() reads the rights
 * and then the settings into optionals, and yenile() rebuilds the body from them and from the
 * running action, so handlers change state first and redraw afterwards. kaydet(), test() and
 * pasif() share one pattern: eylem_ bars a second action, then eylemBitti() stores the answer and
 * reloads, or eylemHatasi() stores the failure and redraws without a reload. The three input
 * fields outlive the rebuilt cards, which only borrow them. After an await, a QPointer tells
 * whether the screen still exists before a member is touched.
 */
#include "app/ekranlar/geliver/geliver_ayarlar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A paragraph of our own markup around escaped pieces: (text, bold, italic, red).
struct Parca {
    QString metin;
    bool kalin = false;
    bool italik = false;
    bool kirmizi = false;
};

// The order of the wraps fixes the nesting: colour innermost, then italic, then bold. A piece
// flagged bold and red, like the warning about the paid step, becomes red text inside bold. The
// label comes back without a parent, so the caller has to put it into a layout.
QLabel *paragraf(const QList<Parca> &parcalar) {
    QString html;
    for (const Parca &p : parcalar) {
        // Escaping must come before the wraps; done after them, it would turn this function's own
        // tags into visible text.
        QString t = p.metin.toHtmlEscaped();
        if (p.kirmizi)
            t = QStringLiteral("<span style=\"color:%1\">").arg(Tema::stilRengi(P::kirmizi600)) + t +
                QStringLiteral("</span>");
        if (p.italik)
            t = QStringLiteral("<i>") + t + QStringLiteral("</i>");
        if (p.kalin)
            t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
        html += t;
    }
    auto *l = new QLabel;
    l->setTextFormat(Qt::RichText);
    l->setText(html);
    l->setWordWrap(true);
    l->setFont(dpxYazi(12.6));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri700)));
    return l;
}

} // namespace

// Builds the fixed frame and the lasting fields but sends no request; that waits for the first
// showEvent(). The session is kept as a pointer, so it has to outlive the screen.
GeliverAyarlarEkrani::GeliverAyarlarEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(&oturum), istemci_(&geliverIstemciProvider(oturum)) {
    setObjectName(QStringLiteral("geliverAyarlarEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *d = dpxDikeyDuzen(this, 0, {18, 18, 18, 18});
    d->addWidget(glBaslik(oturum, QStringLiteral("ayarlar"), true, {}));
    // The busy line sits outside the scroll area: it stays in view while scrolling, and yenile()
    // only toggles it instead of rebuilding it.
    ilerleme_ = dpxMesgulCizgisi(2);
    d->addSpacing(6);
    d->addWidget(ilerleme_);
    d->addSpacing(6);
    auto *kaydirma = dpxKaydirmaAlani();
    auto *ic = new QWidget;
    govde_ = dpxDikeyDuzen(ic);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma, 1);

    // Kept for the screen's life, so a typed token is never copied into a rebuilt field.
    token_ = new DpxGirdi(DpxGirdiAyari{});
    token_->setObjectName(QStringLiteral("apiAnahtari"));
    // Password mode only masks the characters on screen. The hints below ask the input method as
    // well not to predict, capitalise or remember what is typed.
    token_->alan()->setEchoMode(QLineEdit::Password);
    token_->alan()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                                        Qt::ImhSensitiveData);
    org_ = new DpxGirdi({.ipucu = QStringLiteral("isteğe bağlı")});
    org_->setObjectName(QStringLiteral("organizasyon"));
    adres_ = new DpxGirdi({.ipucu = QStringLiteral("Geliver adres id"), .esAralikli = true});
    adres_->setObjectName(QStringLiteral("gondericiAdresi"));
    // While no card shows them, the fields are hidden children of the screen, which therefore owns
    // them and deletes them with itself.
    for (QWidget *w :
         {static_cast<QWidget *>(token_), static_cast<QWidget *>(org_), static_cast<QWidget *>(adres_)}) {
        w->setParent(this);
        w->hide();
    }
    // With no rights, settings or error yet, this draws the loading card, so the screen is not
    // blank before the first answer.
    yenile();
}

void GeliverAyarlarEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Only the first show loads. Coming back to the screen later keeps the settings and any
    // half-typed input.
    if (ilk_) {
        ilk_ = false;
        // F5 reaches keyPressEvent() only when the screen or one of its children has the focus.
        setFocus();
        QPointer<GeliverAyarlarEkrani> ben(this);
        // A zero timer lets the show event finish before the load starts and redraws the body.
        // With the screen as its context object, the timer does not fire once the screen is gone.
        QTimer::singleShot(0, this, [ben] {
            if (ben)
                ben->yukle();
        });
    }
}

void GeliverAyarlarEkrani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_F5) {
        yukle();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void GeliverAyarlarEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // 36 is the left and right margin of 18 each, so the cards stand side by side from a width of
    // 1016: 1016 - 36 = 980 is wide, 1015 - 36 = 979 is not.
    const bool genis = width() - 36 >= 980;
    // A resize sends many events; rebuilding only when the limit is crossed spares the body and
    // its widgets on the rest.
    if (genis != genis_) {
        genis_ = genis;
        yenile();
    }
}

// Reads the rights first and the settings second, redrawing once at the start for the busy state
// and once at the end for the outcome. Exceptions derived from std::exception end here as hata_,
// so callers need not catch a failed read.
QCoro::Task<> GeliverAyarlarEkrani::yukle() {
    QPointer<GeliverAyarlarEkrani> ben(this);
    yukleniyor_ = true;
    hata_.reset();
    yenile();
    GeliverIstemci *istemci = istemci_;
    try {
        // The settings are offered only when the server's summary grants them.
        const GlOzet o = co_await istemci->ozet();
        if (!ben)
            co_return;
        // Stored before the second request, so the rights stay known even if reading the settings
        // fails.
        yetki_ = o.yetki;
        if (o.yetki.ayar) {
            GlAyarlar a = co_await istemci->ayarlar();
            if (!ben)
                co_return;
            // The server's values replace whatever stands in the organisation and address fields,
            // unsaved edits included. The token field is left alone, because the settings only
            // tell whether a token is stored.
            ayarlar_ = std::move(a);
            org_->setMetin(ayarlar_->orgId);
            adres_->setMetin(ayarlar_->senderAddressId);
            secilenAdres_ = ayarlar_->senderAddressId;
        }
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        hata_ = GlHata::den(e);
    }
    // Success and failure both arrive here; without this reset the busy line would stay on after a
    // failed reload.
    yukleniyor_ = false;
    yenile();
}

// Follows the same condition as baglantiKarti(): with a list of addresses the selector's id
// counts, without one the typed id does. An empty result is possible in both cases and is sent as
// it is.
QString GeliverAyarlarEkrani::gondericiAdresi() const {
    if (ayarlar_ && !ayarlar_->adresler.isEmpty())
        return secilenAdres_;
    return adres_->metin().trimmed();
}

// eylem_ is set before the redraw because the cards read it: it locks the inputs, leaves the
// buttons without handlers and changes the label of the button that was pressed.
void GeliverAyarlarEkrani::eylemBasla(const QString &eylem) {
    eylem_ = eylem;
    yenile();
}

// Used for any answer from the server, also a negative one such as "saved but not verified". The
// result goes in before yukle() so that its first redraw already shows the band, and eylem_ is
// cleared so that the buttons work again.
QCoro::Task<> GeliverAyarlarEkrani::eylemBitti(Sonuc sonuc, QString metin) {
    sonuc_ = sonuc;
    sonucMetni_ = std::move(metin);
    eylem_.clear();
    QCoro::Task<> okuma = yukle();
    co_await std::move(okuma);
}

// Used when the request itself threw. There is no reload, so the typed organisation, address and
// token stay in their fields for another try.
void GeliverAyarlarEkrani::eylemHatasi(QString metin) {
    sonuc_ = Sonuc::hata;
    sonucMetni_ = std::move(metin);
    eylem_.clear();
    yenile();
}

QCoro::Task<> GeliverAyarlarEkrani::kaydet() {
    // eylem_ doubles as the lock: while it holds a name, a further save, test or deactivation
    // returns at once.
    if (!eylem_.isEmpty())
        co_return;
    QPointer<GeliverAyarlarEkrani> ben(this);
    eylemBasla(QStringLiteral("kaydet"));
    GeliverIstemci *istemci = istemci_;
    // Reading after eylemBasla() is fine because its redraw moves the fields without changing
    // their text.
    QString token = token_->metin();
    const QString org = org_->metin();
    const QString adres = gondericiAdresi();
    try {
        const GlAyarKayitSonucu s = co_await istemci->ayarKaydet(std::move(token), org, adres);
        if (!ben)
            co_return;
        // Cleared on any answer, even when the connection check failed, since the settings were
        // saved. On an exception this line is skipped and the token stays. A later save with the
        // field empty leaves the stored token unchanged, as the note on the card promises.
        token_->setMetin(QString());
        // Four outcomes: verified or not, each with or without a server message. Not verified with
        // the message "X" gives the fixed sentence, a colon and X; verified with a message shows
        // that message alone.
        const QString metin =
            s.baglantiOk
                ? (s.mesaj.isEmpty() ? QStringLiteral("Ayarlar kaydedildi, bağlantı doğrulandı.") : s.mesaj)
            : s.mesaj.isEmpty() ? QStringLiteral("Ayarlar kaydedildi ama bağlantı doğrulanamadı.")
                                : QStringLiteral("Ayarlar kaydedildi ama bağlantı doğrulanamadı: ") + s.mesaj;
        QCoro::Task<> bitti = eylemBitti(s.baglantiOk ? Sonuc::basari : Sonuc::hata, metin);
        co_await std::move(bitti);
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        eylemHatasi(QStringLiteral("Kaydedilemedi: ") + glHataMetni(e));
    }
}

// Sends none of the field contents, so an edited but unsaved token is not part of this test. The
// reload in eylemBitti() then brings the new test time and state to the second card.
QCoro::Task<> GeliverAyarlarEkrani::test() {
    if (!eylem_.isEmpty())
        co_return;
    QPointer<GeliverAyarlarEkrani> ben(this);
    eylemBasla(QStringLiteral("test"));
    GeliverIstemci *istemci = istemci_;
    try {
        const GlAyarKayitSonucu s = co_await istemci->baglantiTest();
        if (!ben)
            co_return;
        const QString metin = s.baglantiOk
                                  ? (s.mesaj.isEmpty() ? QStringLiteral("Bağlantı başarılı.") : s.mesaj)
                                  : (s.mesaj.isEmpty() ? QStringLiteral("Bağlantı kurulamadı.")
                                                       : QStringLiteral("Bağlantı kurulamadı: ") + s.mesaj);
        QCoro::Task<> bitti = eylemBitti(s.baglantiOk ? Sonuc::basari : Sonuc::hata, metin);
        co_await std::move(bitti);
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        eylemHatasi(QStringLiteral("Bağlantı kurulamadı: ") + glHataMetni(e));
    }
}

// Asks before it acts. eylem_ is set only after the user agrees, so cancelling leaves the state
// untouched and needs no redraw.
QCoro::Task<> GeliverAyarlarEkrani::pasif() {
    if (!eylem_.isEmpty())
        co_return;
    QPointer<GeliverAyarlarEkrani> ben(this);
    DpxOnayAyari ayar;
    ayar.metin =
        QStringLiteral("Otomatik senkron durur ve yeni gönderi oluşturulamaz. API anahtarı silinmez; yeniden "
                       "kaydedince açılır.");
    ayar.tehlike = true;
    const bool evet = co_await dpxOnay(this, QStringLiteral("Geliver entegrasyonu pasife alınsın mı?"),
                                       QStringLiteral("Pasife al"), ayar);
    // The screen can be closed while the question is open, so the pointer is checked together with
    // the answer.
    if (!evet || !ben)
        co_return;
    eylemBasla(QStringLiteral("pasif"));
    GeliverIstemci *istemci = istemci_;
    try {
        co_await istemci->pasifYap();
        if (!ben)
            co_return;
        QCoro::Task<> bitti =
            eylemBitti(Sonuc::basari, QStringLiteral("Geliver entegrasyonu pasife alındı."));
        co_await std::move(bitti);
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        eylemHatasi(QStringLiteral("Pasife alınamadı: ") + glHataMetni(e));
    }
}

// Throws the body away and builds it anew. The order of the checks decides what is seen: missing
// rights, loading, load error, then the cards. Settings that are already there win over a later
// load error, so a failed reload keeps the cards.
void GeliverAyarlarEkrani::yenile() {
    // The first load has its own card and shows no line. During the reload after an action, eylem_
    // is already empty and yukleniyor_ keeps the line on.
    ilerleme_->setVisible((yukleniyor_ && ayarlar_) || !eylem_.isEmpty());
    for (DpxGirdi *g : {token_, org_, adres_})
        if (g->parentWidget() == this)
            g->hide();
    // Detach the kept fields before the old body goes.
    for (DpxGirdi *g : {token_, org_, adres_}) {
        // Fields left inside the old cards would be destroyed with them, and token_, org_ and
        // adres_ would dangle. A field that the new body does not use simply stays hidden here.
        g->setParent(this);
        g->hide();
    }
    glBosalt(govde_);
    QPointer<GeliverAyarlarEkrani> ben(this);
    if (yetki_ && !yetki_->ayar) {
        govde_->addWidget(new DpxDurumKarti(
            {.simge = Ikon{0xF023, IkonStili::Dolu},
             .metin = QStringLiteral("Geliver ayarlarını değiştirme yetkiniz yok.\nYöneticinizden "
                                     "\"E-Ticaret düzenleme\" izni isteyin."),
             .ton = P::gri500}));
        govde_->addStretch(1);
        return;
    }
    if (!ayarlar_ && !hata_) {
        govde_->addWidget(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));
        govde_->addStretch(1);
        return;
    }
    if (!ayarlar_) {
        // A 403 is a refusal, so its card offers no retry; other errors get a button that calls
        // yukle() again.
        if (hata_->kod() == 403)
            govde_->addWidget(new DpxDurumKarti(
                {.simge = Ikon{0xF023, IkonStili::Dolu}, .metin = hata_->message(), .ton = P::gri500}));
        else
            govde_->addWidget(DpxDurumKarti::hata(
                hata_->message(),
                [ben] {
                    if (ben)
                        ben->yukle();
                },
                DpxDurumKarti::Cerceve::kart));
        govde_->addStretch(1);
        return;
    }
    // Side by side, the cards share the width 7 to 5. Top alignment keeps the shorter one from
    // stretching to the height of the other.
    auto *kutu = new QBoxLayout(genis_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    kutu->setSpacing(14);
    kutu->addWidget(baglantiKarti(), 7, Qt::AlignTop);
    kutu->addWidget(nasilKarti(), 5, Qt::AlignTop);
    govde_->addLayout(kutu);
    govde_->addStretch(1);
}

// Needs ayarlar_ to be set; yenile() calls it only after checking that. The card is built for a
// single state and is never updated in place, the next yenile() replaces it.
QWidget *GeliverAyarlarEkrani::baglantiKarti() {
    const GlAyarlar &a = *ayarlar_;
    const bool mesgul = !eylem_.isEmpty();
    QPointer<GeliverAyarlarEkrani> ben(this);
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 12, 16, 16});
    // The last result stays up through reloads and during the next action, until that action's
    // outcome replaces it.
    if (sonuc_ != Sonuc::yok)
        d->addWidget(
            new GlBant(sonuc_ == Sonuc::basari ? GlBantTuru::basari : GlBantTuru::tehlike, sonucMetni_));
    token_->setIpucu(a.tokenVar ? QStringLiteral("kayıtlı — değiştirmek için yazın")
                                : QStringLiteral("Geliver API token"));
    token_->setSaltOkunur(mesgul);
    // Takes back the hide() from yenile(): a widget hidden explicitly stays hidden even when its
    // new parent is shown. The same holds for org_ and adres_ below.
    token_->show();
    d->addWidget(new DpxAlan(QStringLiteral("API Anahtarı"), false, token_));
    // The note across the card's width, the link on a short line of its own under it: side by
    // side, the three pieces squeezed the note into a narrow column.
    d->addWidget(paragraf({{QStringLiteral("Güvenlik gereği kayıtlı anahtar gösterilmez. ")},
                           {QStringLiteral("Boş bırakırsanız değişmez."), true}}));
    auto *not_ = new QHBoxLayout;
    not_->setSpacing(2);
    not_->addWidget(paragraf({{QStringLiteral("Anahtarı")}}), 0);
    auto *link = new DpxDugme({.etiket = QStringLiteral("Geliver panelinden ↗"), .ic = QMargins(4, 2, 4, 2)});
    // Copied because a refers to ayarlar_, which a reload replaces while the button may still
    // exist.
    const QString tokenUrl = a.tokenUrl;
    link->setEylem([ben, tokenUrl] {
        if (ben)
            glDisAc(ben, tokenUrl);
    });
    not_->addWidget(link, 0);
    not_->addWidget(paragraf({{QStringLiteral("alabilirsiniz.")}}), 0);
    not_->addStretch(1);
    d->addLayout(not_);
    org_->setSaltOkunur(mesgul);
    org_->show();
    d->addWidget(new DpxAlan(QStringLiteral("Organizasyon ID"), false, org_,
                             QStringLiteral("Yalnızca bakiye gösterimi için gerekir; boş bırakılabilir.")));
    QString yardim;
    if (!a.adresler.isEmpty()) {
        // The first entry carries an empty id, so "no address" can be chosen and saved.
        QList<DpxSecenek<QString>> ogeler{{QString(), QStringLiteral("— seçin —")}};
        bool var = false;
        for (const GlAdres &ad : a.adresler) {
            ogeler << DpxSecenek<QString>{ad.id, ad.etiket().isEmpty() ? ad.id : ad.etiket()};
            var = var || ad.id == secilenAdres_;
        }
        // Keeps a stored address that the list no longer holds. With A1 and A2 listed and A9
        // stored, the choices are the empty one, A1, A2 and A9 marked as not in the list, so
        // saving something else does not silently drop A9.
        if (!secilenAdres_.isEmpty() && !var)
            ogeler << DpxSecenek<QString>{secilenAdres_, secilenAdres_ + QStringLiteral(" (listede yok)")};
        // The choice goes into secilenAdres_ at once, without a redraw. It thus survives the next
        // rebuild of the selector, and gondericiAdresi() reads it when saving.
        auto *secici = new DpxSecici<QString>(secilenAdres_, ogeler, [ben](const QString &id) {
            if (ben)
                ben->secilenAdres_ = id;
        });
        secici->setObjectName(QStringLiteral("adresSecici"));
        secici->setEnabled(!mesgul);
        yardim = QStringLiteral("Gönderiler bu adresten çıkacak; iade adresi de aynı kabul edilir.");
        d->addWidget(new DpxAlan(QStringLiteral("Varsayılan gönderici adresi"), false, secici, yardim));
    } else {
        adres_->setSaltOkunur(mesgul);
        adres_->show();
        // An error while fetching addresses takes precedence over the hint to save a key first, as
        // the list can be empty for either reason.
        yardim = !a.adresHata.isEmpty()
                     ? QStringLiteral("⚠ Adresler alınamadı: ") + a.adresHata
                     : QStringLiteral("Anahtarı kaydettikten sonra buraya kayıtlı gönderici adresleriniz "
                                      "listelenecek.");
        d->addWidget(new DpxAlan(QStringLiteral("Varsayılan gönderici adresi"), false, adres_, yardim));
    }
    auto *dugmeler = new QHBoxLayout;
    auto *kaydet = new DpxDugme({.etiket = eylem_ == u"kaydet" ? QStringLiteral("Kaydediliyor…")
                                                               : QStringLiteral("Kaydet ve Doğrula"),
                                 .simge = Ikon{0xF00C, IkonStili::Dolu},
                                 .birincil = true});
    kaydet->setObjectName(QStringLiteral("kaydet"));
    // While an action runs the button gets no handler. The name compared for its label must match
    // the one kaydet() passes to eylemBasla(); the same goes for test and pasif.
    if (!mesgul)
        kaydet->setEylem([ben] {
            if (ben)
                ben->kaydet();
        });
    dugmeler->addWidget(kaydet);
    // Testing makes sense only once something is stored, since test() sends nothing from the
    // fields.
    if (a.kayitVar()) {
        auto *t = new DpxDugme({.etiket = eylem_ == u"test" ? QStringLiteral("Deneniyor…")
                                                            : QStringLiteral("Bağlantıyı Test Et"),
                                .simge = Ikon{0xF1E6, IkonStili::Dolu}});
        t->setObjectName(QStringLiteral("test"));
        if (!mesgul)
            t->setEylem([ben] {
                if (ben)
                    ben->test();
            });
        dugmeler->addWidget(t);
    }
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    // Deactivating is offered only while the integration is on; the badge in the card's heading
    // follows the same flag.
    if (a.kurulu) {
        auto *cizgi = new QFrame;
        cizgi->setFixedHeight(1);
        cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(P::gri200)));
        d->addWidget(cizgi);
        auto *p = new DpxDugme({.etiket = eylem_ == u"pasif" ? QStringLiteral("Pasife alınıyor…")
                                                             : QStringLiteral("Entegrasyonu pasife al"),
                                .simge = Ikon{0xF28B, IkonStili::Dolu}});
        p->setObjectName(QStringLiteral("pasif"));
        if (!mesgul)
            p->setEylem([ben] {
                if (ben)
                    ben->pasif();
            });
        d->addWidget(p, 0, Qt::AlignLeft);
    }
    auto *rozet = a.kurulu ? new DpxPill(QStringLiteral("Bağlı"), QColor::fromRgba(P::yesil50),
                                         QColor::fromRgba(P::yesil700))
                           : new DpxPill(QStringLiteral("Bağlı değil"), QColor::fromRgba(P::gri100),
                                         QColor::fromRgba(P::gri600));
    auto *baslik = new DpxKartBasligi(Ikon{0xF0C1, IkonStili::Dolu}, QColor::fromRgba(P::mavi600),
                                      QStringLiteral("Bağlantı"), QString(), rozet);
    return new DpxKart(baslik, govde);
}

// Like baglantiKarti(), needs ayarlar_ to be set. Apart from the last test at the bottom, its text
// is fixed.
QWidget *GeliverAyarlarEkrani::nasilKarti() {
    const GlAyarlar &a = *ayarlar_;
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {16, 12, 16, 16});
    d->addWidget(paragraf({{QStringLiteral("Geliver tek bir kargo firması değil, ")},
                           {QStringLiteral("birden çok firmanın teklifini toplayan bir aracıdır"), true},
                           {QStringLiteral(". Bu yüzden gönderi iki adımda oluşur:")}}));
    d->addWidget(
        paragraf({{QStringLiteral("1. Taslak"), true},
                  {QStringLiteral(" — alıcı ve paket bilgisi girilir, firmaların fiyat teklifleri gelir. ")},
                  {QStringLiteral("Ücretsizdir, kargo çağrılmaz."), false, true}}));
    d->addWidget(paragraf(
        {{QStringLiteral("2. Teklif seçimi"), true},
         {QStringLiteral(" — seçtiğiniz teklif satın alınır. ")},
         {QStringLiteral("Bu adım ücretlidir"), true, false, true},
         {QStringLiteral("; Geliver bakiyenizden düşer ve barkod/etiket bu aşamada oluşur. Masaüstünde satın "
                         "alma, tutarı gösteren ayrı bir onay penceresinden yapılır.")}}));
    d->addWidget(
        glSarYazi(QStringLiteral("Son test: ") + (a.lastTestAt.isEmpty() ? QStringLiteral("henüz yapılmadı")
                                                                         : glTarihSaat(a.lastTestAt)),
                  12.2, QFont::Normal, P::gri600));
    // An empty status means nothing to report and "ok" needs no words; any other value is shown in
    // red as the server sent it.
    if (!a.lastTestStatus.isEmpty() && a.lastTestStatus != u"ok")
        d->addWidget(glSarYazi(a.lastTestStatus, 12.2, QFont::DemiBold, P::kirmizi600));
    auto *baslik = new DpxKartBasligi(Ikon{0xF05A, IkonStili::Dolu}, QColor::fromRgba(P::mor600),
                                      QStringLiteral("Nasıl çalışır?"));
    return new DpxKart(baslik, govde);
}

} // namespace tarvix
