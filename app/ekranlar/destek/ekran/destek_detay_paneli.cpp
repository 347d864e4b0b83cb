/*
 * Shows one ticket: header, conversation and, below them, either the reply box or the card for
 * reopening. The panel watches the ticket's detail by id; each change rebuilds the upper part from
 * nothing in ciz, while altKur keeps the lower part so that typed text is not lost. Closing and
 * reopening both go through durumDegistir, which reports the outcome and then asks for a refresh
 * that reaches the panel through the same watch. The coroutines hold a QPointer, because the panel
 * or card may be destroyed while they wait.
 */
#include "app/ekranlar/destek/ekran/destek_detay_paneli.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/destek/ekran/destek_ek_gorunumu.h"
#include "app/ekranlar/destek/ekran/destek_kapat_penceresi.h"
#include "app/ekranlar/destek/ekran/destek_parcalari.h"
#include "app/ekranlar/destek/ekran/destek_yanit_kutusu.h"
#include "app/ekranlar/destek/veri/destek_hata_metni.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sarmali_etiket.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// satir is the line limit: 0 wraps freely, 1 stays on a single line, and a larger number wraps but
// caps the height. Plain text is forced, so markup in a subject or a comment is shown as typed.
QLabel *yazi(const QString &t, int boyut, int kalinlik, QRgb renk, int satir = 0) {
    auto *l = new QLabel(t);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(satir != 1);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                         .arg(boyut)
                         .arg(kalinlik)
                         .arg(Tema::stilRengi(renk)));
    if (satir > 0)
        l->setMaximumHeight(l->fontMetrics().lineSpacing() * satir + 4);
    return l;
}

// A message's line without a style sheet of its own: a conversation of hundreds of messages
// parses none for them.
// A wrapped one keeps its height per width: the page's layout asks each many times.
QLabel *mesajYazisi(const QString &t, int boyut, QFont::Weight kalinlik, QRgb renk, int satir = 0) {
    QLabel *l = satir == 1 ? new QLabel(t) : new DpxSarmaliEtiket(t);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(satir != 1);
    QFont f = l->font();
    f.setPixelSize(boyut);
    f.setWeight(kalinlik);
    // Set before the height limit is worked out, because that is measured from this font.
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(renk));
    l->setPalette(pal);
    if (satir > 0)
        l->setMaximumHeight(l->fontMetrics().lineSpacing() * satir + 4);
    return l;
}

// A message's bubble, drawn by itself for the same reason.
class MesajBalonu : public QFrame {
public:
    MesajBalonu(QRgb zemin, QRgb kenar) : zemin_(zemin), kenar_(kenar) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgb(kenar_), 1));
        p.setBrush(QColor::fromRgb(zemin_));
        // The half-pixel inset puts the 1 px border on whole pixels and keeps it inside the
        // widget; on the bare rectangle half of the line would be cut off.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    QRgb zemin_;
    QRgb kenar_;
};

// A rating of 3 gives "★★★☆☆"; values outside 0 to 5 still give five characters.
QString yildizlar(qint64 puan) {
    QString s;
    for (int i = 1; i <= 5; ++i)
        s += i <= puan ? u'★' : u'☆';
    return s;
}

QString hataMetni(std::exception_ptr hata) {
    return destekHataMetni(hata);
}

} // namespace

DestekDetayPaneli::DestekDetayPaneli(Kapsayici &oturum, qint64 id, std::function<void()> geri,
                                     Yuklendi yuklendi, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), geri_(std::move(geri)), yuklendi_(std::move(yuklendi)) {
    setObjectName(QStringLiteral("destek-detay-%1").arg(id));
    duzen_ = dpxDikeyDuzen(this, 0);
    bekci_ = new FormBekcisi(&oturum_, this, this);
    bekci_->metinAyarla(QStringLiteral("Yanıt kutusunda gönderilmemiş bir mesajınız var."));
    bekci_->ipucuAyarla(QStringLiteral("Göndermek için \"Vazgeç\"i seçip \"Gönder\"e basın."));
    // Looks yanit_ up at each question, as altKur can replace the box. With no box there is
    // nothing unsent.
    bekci_->kirliIslevAyarla([this] { return yanit_ && yanit_->kirli(); });
    izleme_ = destekDetayiProvider(oturum_).izle(id_);
    ilk_ = izleme_.durum().deger.has_value() && !izleme_.durum().yukleniyor;
    // Draws first and reports second. yuklendi_ hears of every finished load that has a value,
    // including a failed refresh that kept the old one, but not of a load still running.
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        ilk_ = false;
        const auto &d = izleme_.durum();
        ciz();
        if (!d.yukleniyor && d.deger && yuklendi_)
            yuklendi_(*d.deger);
    });
    // Draws whatever the watch already holds, or the waiting card; yuklendi_ is not called for
    // this first drawing.
    ciz();
}

DestekDetayPaneli::~DestekDetayPaneli() = default;

// Null until a detail has arrived, and while the reopening card stands in its place.
_YanitKutusu *DestekDetayPaneli::yanitKutusu() const {
    return yanit_;
}

_YenidenAcKarti *DestekDetayPaneli::yenidenAcKarti() const {
    return yenidenAc_;
}

// The wish is kept as well as applied, because baslik makes a new back button at each redraw and
// reads it from geriGoster_.
void DestekDetayPaneli::geriGoster(bool goster) {
    geriGoster_ = goster;
    if (geriDugmesi_)
        geriDugmesi_->setVisible(goster);
}

// Only starts the reload; the result comes back through the watch and is drawn by ciz.
void DestekDetayPaneli::yenile() {
    destekDetayiProvider(oturum_).yenile(id_);
}

void DestekDetayPaneli::ciz() {
    const SaglayiciDurumu<DestekDetay> &d = izleme_.durum();
    // Deleted later rather than at once, since the redraw may have been started by a button inside
    // this very content.
    if (icerik_) {
        duzen_->removeWidget(icerik_);
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    if (!d.deger) {
        // Hidden, not deleted: a draft in the reply box is still there when altKur shows it again.
        if (alt_)
            alt_->hide();
        // The error is passed on only after loading has ended; while a load is running the card
        // gets none.
        icerik_ = new DestekDurumKarti(
            d.yukleniyor ? nullptr : d.hata, [this] { yenile(); }, geri_,
            QStringLiteral("/destek/%1").arg(id_));
        duzen_->insertWidget(0, icerik_, 1);
        return;
    }
    const DestekDetay &detay = *d.deger;
    auto *kart = new DestekKart(0);
    // Relies on DestekKart using a vertical layout; with another kind this cast would be invalid.
    auto *k = static_cast<QVBoxLayout *>(kart->layout());
    k->setSpacing(0);
    k->addWidget(baslik(detay.talep));
    // A failed refresh keeps the old conversation on screen and says so above it, instead of
    // replacing it with an error card.
    if (d.hata && !d.yukleniyor) {
        auto *serit = new DestekSerit(QStringLiteral("Yazışma yenilenemedi: ") + hataMetni(d.hata), true);
        k->addWidget(serit);
    }
    k->addWidget(mesajlar(detay), 1);
    if (detay.talep.durum == u"cozuldu") {
        auto *bant = new QFrame;
        bant->setObjectName(QStringLiteral("destekCozuldu"));
        bant->setStyleSheet(QStringLiteral("#destekCozuldu { background: %1; border-top: 1px solid %2; }")
                                .arg(Tema::stilRengi(P::turkuaz50), Tema::stilRengi(P::gri200)));
        auto *bd = dpxYatayDuzen(bant, -1, {14, 10, 14, 10});
        bd->addWidget(
            yazi(QStringLiteral("Sorununuz çözüldü mü? Ekibimiz bu talebi çözüldü olarak işaretledi. "
                                "Onaylarsanız talep kapanır; sorun devam ediyorsa aşağıya yazın, talep "
                                "yeniden açılır."),
                 12, 500, P::turkuaz700),
            1);
        bd->addWidget(new DpxDugme(
            {.etiket = QStringLiteral("Çözüldü, kapat ve puanla"), .birincil = true, .eylem = [this] {
                 kapat();
             }}));
        // Sends nothing by itself: it moves the cursor to the reply box, and it is the reply that
        // reopens the ticket.
        auto *devam = new DpxDugme({.etiket = QStringLiteral("Sorun devam ediyor"), .eylem = [this] {
                                        if (yanit_)
                                            yanit_->alan()->setFocus();
                                    }});
        devam->setIpucu(QStringLiteral("Aşağıya ne olduğunu yazın; gönderdiğinizde talep yeniden açılır."));
        bd->addWidget(devam);
        k->addWidget(bant);
    }
    icerik_ = kart;
    // Index 0 keeps the content above the lower part, which stays in the layout across redraws;
    // the stretch gives it all the spare height.
    duzen_->insertWidget(0, icerik_, 1);
    altKur(detay.talep.durum);
}

// The reply box survives reloads; only a move to or from "kapali" builds the other card.
void DestekDetayPaneli::altKur(const QString &durum) {
    const bool kapali = !destekYanitlanabilir(durum);
    // Same side of closed as before, so the widget is kept; show() undoes the hiding done while
    // there was no value.
    if (alt_ && kapaliMi_ == kapali) {
        alt_->show();
        if (kapali)
            return;
        return;
    }
    if (alt_) {
        duzen_->removeWidget(alt_);
        alt_->deleteLater();
    }
    kapaliMi_ = kapali;
    if (kapali) {
        // The value can be read without a check because altKur is called only from ciz, after it
        // has found one.
        auto *kart = new _YenidenAcKarti(izleme_.durum().deger->talep,
                                         [this](QString neden) { return yenidenAc(std::move(neden)); });
        yenidenAc_ = kart;
        // Cleared with the swap, so the form guard and the banner's button do not reach for the
        // box being deleted.
        yanit_ = nullptr;
        alt_ = kart;
    } else {
        auto *kutu = new _YanitKutusu(oturum_, id_);
        yanit_ = kutu;
        yenidenAc_ = nullptr;
        alt_ = kutu;
    }
    duzen_->addWidget(alt_);
}

// Built anew at every redraw. The parts that depend on the ticket (priority, rating, dates, the
// close button) are left out when they do not apply, rather than shown empty.
QWidget *DestekDetayPaneli::baslik(const DestekTalep &t) {
    auto *b = new QWidget;
    auto *d = dpxYatayDuzen(b, -1, {16, 14, 12, 12});
    if (geri_) {
        auto *geri =
            new DpxDugme({.simge = Ikon{0xf060}, .eylem = geri_, .ipucu = QStringLiteral("Listeye dön")});
        geri->setVisible(geriGoster_);
        geriDugmesi_ = geri;
        d->addWidget(geri, 0, Qt::AlignTop);
    }
    auto *sol = new QVBoxLayout;
    sol->setSpacing(6);
    sol->addWidget(yazi(t.konu, 16, 700, P::gri900, 2));
    auto *cipler = new QHBoxLayout;
    cipler->setSpacing(6);
    auto *no =
        new DpxDugme({.etiket = t.talepNo, .ipucu = QStringLiteral("Kopyala"), .ic = QMargins(8, 2, 8, 2)});
    // The number is copied into the action, since t belongs to the watched value and a reload may
    // replace it while the button still stands.
    no->setEylem([this, n = t.talepNo] {
        QApplication::clipboard()->setText(n);
        destekBildir(this, n + QStringLiteral(" kopyalandı"));
    });
    cipler->addWidget(no);
    cipler->addWidget(DestekRozet::durum(t.durum, t.durumEtiket));
    // Only a priority other than normal is worth a badge.
    if (t.oncelik != u"normal")
        cipler->addWidget(DestekRozet::oncelik(t.oncelik, t.oncelikEtiket));
    if (t.puan) {
        auto *p = yazi(yildizlar(*t.puan), 13, 600, P::amber500, 1);
        p->setToolTip(QStringLiteral("Verdiğiniz puan: %1/5").arg(*t.puan));
        cipler->addWidget(p);
    }
    cipler->addStretch();
    sol->addLayout(cipler);
    // Empty fields are skipped before joining, so no separator is left hanging.
    QStringList meta;
    if (!t.kategoriEtiket.isEmpty())
        meta << t.kategoriEtiket;
    if (!t.acan.isEmpty())
        meta << QStringLiteral("Açan: ") + t.acan;
    if (!t.createdAt.isEmpty())
        meta << QStringLiteral("Açılış: ") + destekTarih(t.createdAt);
    if (!t.kapanmaTarihi.isEmpty())
        meta << QStringLiteral("Kapanış: ") + destekTarih(t.kapanmaTarihi);
    sol->addWidget(yazi(meta.join(QStringLiteral("  ·  ")), 12, 400, P::gri500, 2));
    d->addLayout(sol, 1);
    if (destekKapatilabilir(t.durum)) {
        auto *kapatD = new DpxDugme({.etiket = QStringLiteral("Kapat ve puanla"),
                                     .simge = Ikon{0xf00c},
                                     .eylem = [this] { kapat(); },
                                     .ipucu = QStringLiteral("Kapat ve puanla")});
        d->addWidget(kapatD, 0, Qt::AlignTop);
    }
    d->addWidget(
        new DpxDugme(
            {.simge = Ikon{0xf2f9}, .eylem = [this] { yenile(); }, .ipucu = QStringLiteral("Yenile")}),
        0, Qt::AlignTop);
    d->addWidget(new DpxDugme({.simge = Ikon{0xf35d},
                               .eylem = [id = t.id] { siteyiAc(QStringLiteral("/destek/%1").arg(id)); },
                               .ipucu = QStringLiteral("Web panelinde aç")}),
                 0, Qt::AlignTop);
    return b;
}

// Builds the conversation in the order the messages were given, with system notes as centred grey
// lines and the rest as bubbles: support on the left, the user on the right.
QWidget *DestekDetayPaneli::mesajlar(const DestekDetay &d) {
    auto *alan = dpxKaydirmaAlani();
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("destekMesajlar"));
    // The background by palette: a style sheet here would polish every widget of every message
    // through the style sheet's rules.
    ic->setAutoFillBackground(true);
    QPalette zemin = ic->palette();
    zemin.setColor(QPalette::Window, QColor::fromRgb(P::gri50));
    ic->setPalette(zemin);
    auto *l = dpxDikeyDuzen(ic, 10, {16, 12, 16, 12});
    // Takes the free height above the messages, so a short conversation sits at the bottom, next
    // to the reply box.
    l->addStretch();
    if (d.mesajlar.isEmpty())
        l->addWidget(yazi(QStringLiteral("Henüz mesaj yok."), 13, 400, P::gri500), 0, Qt::AlignCenter);
    for (const DestekMesaj &m : d.mesajlar) {
        // A system note is a single unwrapped line with its date, and it gets neither sender nor
        // attachments.
        if (m.sistemMi()) {
            const QString metin =
                m.createdAt.isEmpty() ? m.mesaj : m.mesaj + QStringLiteral(" · ") + destekTarih(m.createdAt);
            auto *satir = yazi(metin, 11, 500, P::gri500, 1);
            satir->setStyleSheet(satir->styleSheet() + QStringLiteral("background: %1; border-radius: 9px; "
                                                                      "padding: 2px 10px;")
                                                           .arg(Tema::stilRengi(P::gri100)));
            l->addWidget(satir, 0, Qt::AlignHCenter);
            continue;
        }
        const bool admin = m.adminMi();
        auto *balon = new MesajBalonu(admin ? P::beyaz : P::mavi50, admin ? P::mor300 : P::mavi100);
        balon->setObjectName(QStringLiteral("m%1").arg(m.id));
        balon->setMaximumWidth(640);
        auto *bd = dpxDikeyDuzen(balon, 4, {12, 8, 12, 10});
        // Without a sender name a general one for the side is used.
        QString ad = m.gonderenAd.isEmpty()
                         ? (admin ? QStringLiteral("Tarvix Destek Ekibi") : QStringLiteral("Kullanıcı"))
                         : m.gonderenAd;
        if (!m.createdAt.isEmpty())
            ad += QStringLiteral("  ·  ") + destekTarih(m.createdAt);
        bd->addWidget(mesajYazisi((admin ? QStringLiteral("🎧 ") : QString()) + ad, 11, QFont::DemiBold,
                                  admin ? Tema::hatirlatmaVurgusu : P::gri600, 1));
        // A message may consist of attachments only; then no empty text line is added.
        if (!m.mesaj.isEmpty()) {
            auto *govde = mesajYazisi(m.mesaj, 13, QFont::Normal, P::gri900);
            govde->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            bd->addWidget(govde);
        }
        if (!m.ekler.isEmpty()) {
            auto *ekler = new QWidget;
            auto *ed = new SarmaliDuzen(6, 6);
            ekler->setLayout(ed);
            for (const DestekEk &e : m.ekler)
                ed->addWidget(new DestekEkGorunumu(oturum_, e));
            bd->addWidget(ekler);
        }
        // The stretches share the row 82 to 18: in 500 px the bubble gets about 410 and the gap
        // 90. From roughly 780 px on, the bubble's 640 px limit holds and the gap takes the rest.
        // The side the gap is on decides the alignment.
        auto *satir = new QHBoxLayout;
        if (!admin)
            satir->addStretch(18);
        satir->addWidget(balon, 82);
        if (admin)
            satir->addStretch(18);
        l->addLayout(satir);
    }
    // Handed over once it is filled; the scroll area owns it from here and goes with the content
    // at the next redraw.
    alan->setWidget(ic);
    // Opens at the newest message.
    QTimer::singleShot(0, alan,
                       [alan] { alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->maximum()); });
    return alan;
}

// Asks for rating and comment first, then sends the close request. The buttons drop the returned
// task; a QCoro task runs on without being awaited.
QCoro::Task<> DestekDetayPaneli::kapat() {
    QPointer<DestekDetayPaneli> ben(this);
    const bool cozuldu = izleme_.durum().deger && izleme_.durum().deger->talep.durum == u"cozuldu";
    const std::optional<DestekKapatSonucu> secim = co_await destekKapatPenceresi(this, cozuldu);
    // Either the window was cancelled or the panel went away while it was open; in the second case
    // oturum_ and id_ may no longer be read.
    if (!secim || !ben)
        co_return;
    DestekRepository &repo = destekRepositoryProvider(oturum_);
    // The request is already under way here, as QCoro tasks start when they are called. An error
    // in it is kept in the task and comes out where durumDegistir awaits it, inside its try block.
    QCoro::Task<> istek = repo.close(id_, secim->puan, secim->yorum);
    const QString basarili = QStringLiteral("Talebiniz kapatıldı. Teşekkür ederiz.");
    co_await durumDegistir(std::move(istek), basarili);
}

QCoro::Task<> DestekDetayPaneli::yenidenAc(QString neden) {
    DestekRepository &repo = destekRepositoryProvider(oturum_);
    // The reason is optional, so an empty text is sent as it is.
    QCoro::Task<> istek = repo.reopen(id_, neden.trimmed());
    const QString basarili = QStringLiteral("Talebiniz yeniden açıldı.");
    co_await durumDegistir(std::move(istek), basarili);
}

// The common end of closing and reopening. It handles a failed request itself, so callers carry on
// in the same way after success and failure. The texts and the task are taken by value because
// they must outlive the wait.
QCoro::Task<> DestekDetayPaneli::durumDegistir(QCoro::Task<> istek, QString basarili) {
    QPointer<DestekDetayPaneli> ben(this);
    try {
        co_await std::move(istek);
        if (ben)
            destekBildir(this, basarili);
    } catch (...) {
        const std::exception_ptr h = std::current_exception();
        // A lost answer, a 5xx or an unreadable one after the request went may have closed (or
        // reopened) the ticket: the detail read again says which, never "try again" beside it.
        if (ben)
            destekBildir(this, destekDurumHatasiMetni(h), !destekYazmaSonucuBelirsiz(h));
    }
    // Placed after the try block so that it runs for both outcomes: even a failed request may have
    // changed the ticket.
    if (ben)
        destekTazelemeProvider(oturum_).artir();
}

// The card takes what it shows from the ticket at construction and keeps only the callback; the
// reopening itself is left to the panel.
_YenidenAcKarti::_YenidenAcKarti(const DestekTalep &talep, std::function<QCoro::Task<>(QString)> ac,
                                 QWidget *ust)
    : QWidget(ust), ac_(std::move(ac)) {
    setObjectName(QStringLiteral("destekYenidenAc"));
    auto *d = dpxDikeyDuzen(this, 6, {16, 12, 16, 12});
    QString baslikMetni = QStringLiteral("Bu talep kapatıldı");
    if (talep.puan)
        baslikMetni += QStringLiteral("  ") + yildizlar(*talep.puan);
    d->addWidget(yazi(baslikMetni, 14, 700, P::gri900, 1));
    if (!talep.puanYorum.isEmpty())
        d->addWidget(
            yazi(QStringLiteral("“") + talep.puanYorum + QStringLiteral("”"), 12, 400, P::gri600, 2));
    d->addWidget(
        yazi(QStringLiteral("Aynı konu tekrar ederse talebi yeniden açabilirsiniz; yazışma geçmişi korunur."),
             12, 400, P::gri500));
    neden_ = new QPlainTextEdit;
    neden_->setPlaceholderText(QStringLiteral("Sorun neden devam ediyor? (isteğe bağlı)"));
    neden_->setMaximumHeight(70);
    connect(neden_, &QPlainTextEdit::textChanged, this, [this] {
        // Enforces the limit while typing or pasting: a pasted text of 2100 characters is cut to
        // its first 2000. The length counts UTF-16 units, so an emoji usually takes two or more.
        if (neden_->toPlainText().size() > 2000) {
            // Setting the text would emit textChanged again and re-enter this handler.
            const QSignalBlocker b(neden_);
            neden_->setPlainText(neden_->toPlainText().left(2000));
        }
    });
    d->addWidget(neden_);
    dugme_ = new DpxDugme({.etiket = QStringLiteral("Talebi yeniden aç"), .birincil = true, .eylem = [this] {
                               basildi();
                           }});
    d->addWidget(dugme_, 0, Qt::AlignRight);
}

QCoro::Task<> _YenidenAcKarti::basildi() {
    // One request at a time: a second press while the first is waiting does nothing.
    if (mesgul_)
        co_return;
    QPointer<_YenidenAcKarti> ben(this);
    mesgul_ = true;
    neden_->setEnabled(false);
    dugme_->setMesgul(true);
    // A copy held by this coroutine, so the function stays alive even if the card and its ac_ are
    // destroyed during the wait.
    const auto ac = ac_;
    QString neden = neden_->toPlainText();
    co_await ac(std::move(neden));
    // After a success the reload may already have replaced this card with the reply box, and then
    // none of its members may be touched.
    if (!ben)
        co_return;
    // Reached after a failure too, since the panel reports errors instead of passing them on; the
    // typed reason is still there for another try.
    mesgul_ = false;
    neden_->setEnabled(true);
    dugme_->setMesgul(false);
}

} // namespace tarvix
