/*
 * Builds the context menu of a chat message, carries out the chosen entry and supplies the report
 * form and the forward dialog. mesajMenusuAc turns the entries of mesajMenuOgeleri into a menu and
 * hands the chosen key to mesajEylemi, which branches on it; forwarding goes on through mesajIlet
 * to IletDialog. The keys are the only link between entry and action, so a key changed in one
 * place must change in the other. The actions are coroutines that wait for dialogs and the server,
 * so the view is held by QPointer and tested again after a wait before it is used.
 */
#include "app/teams/teams_mesaj_menu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_secim_listesi.h"
#include "app/teams/teams_sohbet.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix::teams {

namespace {

using namespace Tema::Palet;

constexpr QRgb kTehlike = kirmizi600;

} // namespace

// An own text message that was not forwarded gives reply, forward, pin, copy, edit and delete.
// Another person's picture without text gives reply, forward, pin, a divider, report and block.
QList<MesajMenuOgesi> mesajMenuOgeleri(const TeamsMessage &mesaj, qint64 benim, const QString &gonderenAdi) {
    QList<MesajMenuOgesi> l;
    if (!mesaj.senderId)
        return l;
    // The dereference relies on the return above for a message without a sender.
    const bool benimMi = *mesaj.senderId == benim;
    l.append({QStringLiteral("yanitla"), QStringLiteral("Yanıtla"), Ikon{0xf3e5}});
    l.append({QStringLiteral("ilet"), QStringLiteral("İlet"), Ikon{0xf064}});
    // The key is the same for both labels; mesajEylemi works out the direction from pinnedAt
    // again.
    l.append({QStringLiteral("sabitle"),
              mesaj.pinnedAt ? QStringLiteral("Sabitlemeyi kaldır") : QStringLiteral("Sabitle"),
              Ikon{0xf08d}});
    if (!mesaj.body.isEmpty())
        l.append({QStringLiteral("kopyala"), QStringLiteral("Kopyala"), Ikon{0xf0c5, IkonStili::Cizgi}});
    // A forwarded message of one's own can be deleted but not edited.
    if (benimMi && !mesaj.forwardedFromId)
        l.append({QStringLiteral("duzenle"), QStringLiteral("Düzenle"), Ikon{0xf303}});
    if (benimMi)
        l.append({QStringLiteral("sil"), QStringLiteral("Sil"), Ikon{0xf2ed, IkonStili::Cizgi}, true});
    if (!benimMi) {
        // The default entry has an empty key, which mesajMenusuAc draws as a separator.
        l.append(MesajMenuOgesi{});
        l.append({QStringLiteral("bildir"), QStringLiteral("Mesajı bildir"), Ikon{0xf024, IkonStili::Cizgi}});
        l.append({QStringLiteral("engelle"), gonderenAdi + QStringLiteral(" adlı kişiyi engelle"),
                  Ikon{0xf05e}, true});
    }
    return l;
}

// The message is taken by value, so the coroutine's own copy lasts through the waits, whatever the
// view does with its list meanwhile.
QCoro::Task<> mesajMenusuAc(QPointer<TeamsSohbet> sohbet, TeamsMessage mesaj, QPoint konum) {
    if (!sohbet || !mesaj.senderId)
        co_return;
    const QList<MesajMenuOgesi> ogeler = mesajMenuOgeleri(mesaj, sohbet->benim(), sohbet->ad(mesaj.senderId));
    QString secilen;
    {
        // The menu lives in its own block: it is destroyed before the action starts, so the key is
        // copied out of the QAction first.
        QMenu menu(sohbet);
        menu.setObjectName(QStringLiteral("mesajMenusu"));
        for (const MesajMenuOgesi &o : ogeler) {
            if (o.anahtar.isEmpty()) {
                menu.addSeparator();
                continue;
            }
            DpxMenuOgesiAyari ayar;
            ayar.etiket = o.etiket;
            ayar.simge = o.simge;
            ayar.veri = o.anahtar;
            if (o.tehlike)
                ayar.renk = QColor(kTehlike);
            dpxMenuOgesiEkle(&menu, ayar);
        }
        // Runs an event loop of its own until the menu closes; null when nothing was picked, which
        // leaves the key empty.
        QAction *a = menu.exec(konum);
        if (a)
            secilen = a->data().toString();
    }
    if (secilen.isEmpty() || !sohbet)
        co_return;
    co_await mesajEylemi(sohbet, std::move(mesaj), std::move(secilen));
}

// Works on the message as it was when the menu opened. A key that matches no branch does nothing.
QCoro::Task<> mesajEylemi(QPointer<TeamsSohbet> sohbet, TeamsMessage mesaj, QString anahtar) {
    if (!sohbet)
        co_return;
    // Neither reference is used after a wait until the view has been found alive.
    TeamsRepository &depo = sohbet->depo();
    Kapsayici &kapsayici = sohbet->kapsayici();
    if (anahtar == QLatin1String("yanitla")) {
        sohbet->yanitla(mesaj);
    } else if (anahtar == QLatin1String("duzenle")) {
        sohbet->duzenle(mesaj);
    } else if (anahtar == QLatin1String("kopyala")) {
        QApplication::clipboard()->setText(mesaj.body);
        bildir(sohbet, QStringLiteral("Metin kopyalandı."));
    } else if (anahtar == QLatin1String("ilet")) {
        const qint64 sohbetId = sohbet->hedef().conversationId;
        QWidget *baglam = sohbet;
        const std::optional<qint64> sayi = co_await mesajIlet(baglam, kapsayici, sohbetId, mesaj);
        // No count means the dialog was closed without forwarding, so neither a notice nor a
        // refresh follows.
        if (!sayi || !sohbet)
            co_return;
        // A count of 0 or less gets the text without a number; 3 gives "Mesaj 3 sohbete iletildi."
        bildir(sohbet, *sayi <= 0 ? QStringLiteral("Mesaj iletildi.")
                                  : QStringLiteral("Mesaj %1 sohbete iletildi.").arg(*sayi));
        teamsBootstrapProvider(kapsayici).yenile();
    } else if (anahtar == QLatin1String("sabitle")) {
        // Pinning toggles: a message with a pin time is unpinned, one without is pinned.
        const bool sabit = !mesaj.pinnedAt;
        try {
            const TeamsMessage donen = co_await depo.setPinned(mesaj.id, sabit);
            if (!sohbet)
                co_return;
            // The view is changed only after the server's answer, with the pin time it returned;
            // then the pinned list is loaded again. A failure leaves both as they were and shows
            // the error.
            sohbet->mesajDegistir(sohbet->kopya(mesaj, std::nullopt, std::nullopt, donen.pinnedAt, sabit));
            sohbet->sabitleriYukle();
        } catch (const std::exception &h) {
            if (sohbet)
                bildir(sohbet, hataMetni(h));
        }
    } else if (anahtar == QLatin1String("sil")) {
        const QString baslik = QStringLiteral("Mesajı sil");
        const QString metin = QStringLiteral("Bu mesaj herkes için silinecek. Bu işlem geri alınamaz.");
        const QString etiket = QStringLiteral("Sil");
        QWidget *baglam = sohbet;
        const bool onay = co_await onayIste(baglam, baslik, metin, etiket);
        if (!onay || !sohbet)
            co_return;
        // The message leaves the view only once the server has deleted it; when the call throws,
        // it stays and the error is shown.
        try {
            (void)co_await depo.deleteMessage(mesaj.id);
            if (!sohbet)
                co_return;
            sohbet->mesajSil(mesaj.id);
            // The pinned list needs loading again only if the message was pinned.
            if (mesaj.pinnedAt)
                sohbet->sabitleriYukle();
        } catch (const std::exception &h) {
            if (sohbet)
                bildir(sohbet, hataMetni(h));
        }
    } else if (anahtar == QLatin1String("bildir")) {
        auto *govde = new BildirDialog;
        auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Mesajı bildir"),
                                              .govde = govde,
                                              .enFazlaGenislik = 420,
                                              .birincilEtiket = QStringLiteral("Bildir"),
                                              .mesgulEtiket = QStringLiteral("Bildiriliyor…")});
        pencere->birincilDugme()->setObjectName(QStringLiteral("bildir"));
        // The window's callbacks hold weak pointers, so a call after the form is gone finds null
        // instead of a dead object.
        const QPointer<BildirDialog> g(govde);
        pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
        // The report is sent once the window gave its reason and note.
        const QPointer<DpxFormPenceresi> p(pencere);
        // The list's order is a contract with the code after the wait: reason first, note second.
        QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, [p, g] {
            if (p && g)
                p->bitir(QStringList{g->neden(), g->not_()});
        });
        QWidget *baglam = sohbet;
        const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
        // Any result other than the string list passed to bitir ends here, with no report sent.
        if (!sohbet || sonuc.userType() != QMetaType::QStringList)
            co_return;
        const QStringList parca = sonuc.toStringList();
        const QString neden = parca.value(0, QStringLiteral("uygunsuz"));
        const QString not_ = parca.value(1);
        try {
            // The call takes the note before the reason, the reverse of the list's order; both are
            // strings, so a swap would compile. The text it returns is shown as the notice.
            const QString metin = co_await depo.reportMessage(mesaj.id, not_, neden);
            if (sohbet)
                bildir(sohbet, metin);
        } catch (const std::exception &h) {
            if (sohbet)
                bildir(sohbet, hataMetni(h));
        }
    } else if (anahtar == QLatin1String("engelle")) {
        // Read once before the waits, so the question and the closing notice show the same name.
        const QString ad = sohbet->ad(mesaj.senderId);
        const QString baslik = QStringLiteral("Kişiyi engelle");
        const QString metin =
            ad + QStringLiteral(" size mesaj gönderemeyecek ve mesajları sohbetlerde gizlenecek.");
        const QString etiket = QStringLiteral("Engelle");
        QWidget *baglam = sohbet;
        const bool onay = co_await onayIste(baglam, baslik, metin, etiket);
        if (!onay || !sohbet || !mesaj.senderId)
            co_return;
        try {
            co_await depo.blockUser(*mesaj.senderId);
            if (!sohbet)
                co_return;
            // The view hides the person only after the server accepted the block.
            sohbet->engelle(*mesaj.senderId);
            bildir(sohbet, ad + QStringLiteral(" engellendi."));
        } catch (const std::exception &h) {
            if (sohbet)
                bildir(sohbet, hataMetni(h));
        }
    }
}

// The position in this list is also the radio button's id in BildirDialog, and neden() maps it
// back, so the order may change freely but both must read the same list. The key goes to the
// server, the label to the screen.
const QList<std::pair<QString, QString>> &bildirmeNedenleri() {
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("spam"), QStringLiteral("Spam / istenmeyen")},
        {QStringLiteral("taciz"), QStringLiteral("Taciz veya zorbalık")},
        {QStringLiteral("uygunsuz"), QStringLiteral("Uygunsuz içerik")},
        {QStringLiteral("diger"), QStringLiteral("Diğer")},
    };
    return l;
}

BildirDialog::BildirDialog(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("bildirDialog"));
    QVBoxLayout *d = dpxDikeyDuzen(this);
    nedenler_ = new QButtonGroup(this);
    int i = 0;
    for (const auto &[anahtar, etiket] : bildirmeNedenleri()) {
        auto *r = new QRadioButton(etiket, this);
        r->setObjectName(anahtar);
        // One reason is chosen from the start, so a report can be sent without picking any;
        // neden() and kirli() name the same key as the default.
        r->setChecked(anahtar == QLatin1String("uygunsuz"));
        nedenler_->addButton(r, i++);
        d->addWidget(r);
    }
    d->addSpacing(8);
    aciklama_ = new QPlainTextEdit(this);
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    aciklama_->setPlaceholderText(QStringLiteral("Açıklama (isteğe bağlı)"));
    // Room for three lines of text plus 16 pixels for the frame and margins.
    aciklama_->setFixedHeight(aciklama_->fontMetrics().lineSpacing() * 3 + 16);
    // QPlainTextEdit has no length limit of its own, so the text is cut after each change: pasting
    // 520 characters leaves the first 500.
    connect(aciklama_, &QPlainTextEdit::textChanged, this, [this] {
        const QString m = aciklama_->toPlainText();
        if (m.size() > 500) {
            // Without the blocker setPlainText would emit textChanged and enter this handler
            // again. It also puts the cursor at the start, hence the move to the end.
            QSignalBlocker engel(aciklama_);
            aciklama_->setPlainText(m.left(500));
            aciklama_->moveCursor(QTextCursor::End);
        }
    });
    d->addWidget(aciklama_);
}

QString BildirDialog::neden() const {
    // checkedId() is -1 when no button is checked, which would be no valid index.
    const int i = nedenler_->checkedId();
    return i >= 0 ? bildirmeNedenleri().at(i).first : QStringLiteral("uygunsuz");
}

QString BildirDialog::not_() const {
    return aciklama_->toPlainText().trimmed();
}

// Tests the text untrimmed: a note of blanks alone counts as a change, although not_() returns it
// empty.
bool BildirDialog::kirli() const {
    return neden() != QLatin1String("uygunsuz") || !aciklama_->toPlainText().isEmpty();
}

// Builds the fixed parts once; ciz() fills the list. It comes last because it uses the search
// field, both buttons, the error label and the list's layout, which must all exist by then.
IletDialog::IletDialog(Kapsayici &kapsayici, qint64 sohbetId, TeamsMessage mesaj, QWidget *ust)
    : MesajKutusu(440, ust), kapsayici_(kapsayici), sohbetId_(sohbetId), mesaj_(std::move(mesaj)),
      izleme_(teamsBootstrapProvider(kapsayici).izle()) {
    setObjectName(QStringLiteral("iletDialog"));
    QVBoxLayout *d = dizi();
    d->addWidget(baslikEtiketi(QStringLiteral("Mesajı ilet"), Qt::AlignLeft, this));
    d->addSpacing(10);
    auto *onizleme = dpxPikselEtiketi(mesaj_.snippet(), 12, QFont::Normal, gri700, this);
    // A QLabel guesses the format by default; plain text shows markup in a message as typed.
    onizleme->setTextFormat(Qt::PlainText);
    onizleme->setWordWrap(true);
    // Two lines of text, the 6 pixel margins above and below, and 2 pixels to spare.
    onizleme->setMaximumHeight(onizleme->fontMetrics().lineSpacing() * 2 + 14);
    onizleme->setContentsMargins(10, 6, 10, 6);
    onizleme->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;color:%2;")
                                .arg(Tema::stilRengi(gri100), Tema::stilRengi(gri700)));
    d->addWidget(onizleme);
    d->addSpacing(8);
    DpxGirdi::Ayar ga;
    ga.otomatikOdak = true;
    ga.degisti = [this](const QString &m) {
        sorgu_ = m;
        ciz();
    };
    arama_ = new DpxGirdi(std::move(ga), this);
    arama_->setObjectName(QStringLiteral("arama"));
    d->addWidget(arama_);
    ilkOdak(arama_->alan());
    d->addSpacing(8);
    const TeamsSecimListesi liste = teamsSecimListesi(this);
    QScrollArea *kaydirma = liste.alan;
    kaydirma->setObjectName(QStringLiteral("iletListesi"));
    kaydirma->setFixedHeight(300);
    kutu_ = liste.sayfa;
    kutuDizisi_ = liste.dizi;
    kaydirma->setWidget(kutu_);
    d->addWidget(kaydirma);
    hataEtiketi_ = formHataEtiketi(this);
    d->addWidget(hataEtiketi_);
    const FormAyagi ayak = formAyagiEkle(
        d, this, QStringLiteral("İlet"), QStringLiteral("ilet"), [this] { return gonderiliyor_; },
        [this] { gonder(); });
    vazgec_ = ayak.vazgec;
    gonder_ = ayak.birincil;
    // When the bootstrap changes, the rows are drawn again. The choices survive, as they are kept
    // by id in sohbetler_ and kisiler_ and not in the check boxes.
    if (izleme_.gecerli())
        connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    ciz();
}

// Ids are kept in the order they were ticked, without duplicates; choosing one already chosen
// succeeds and changes nothing. The limit counts both lists together: with 7 conversations and 3
// people the next is refused. Each call first clears the previous error.
bool IletDialog::sec(bool kisi, qint64 id, bool secildi) {
    hata_.clear();
    QList<qint64> &kume = kisi ? kisiler_ : sohbetler_;
    bool sonuc = true;
    if (secildi) {
        if (!kume.contains(id)) {
            if (toplam() < kEnFazla) {
                kume.append(id);
            } else {
                hata_ = QStringLiteral("En çok 10 hedef seçebilirsiniz.");
                sonuc = false;
            }
        }
    } else {
        kume.removeAll(id);
    }
    // Needed after a refusal too: the clicked box already looks ticked, and only drawing the rows
    // from the lists again unticks it.
    ciz();
    return sonuc;
}

// Brings the hint, buttons and error text in line with the state without touching the rows, so
// gonder() can use it while a request runs.
void IletDialog::dugmeleriCiz() {
    arama_->setIpucu(
        QStringLiteral("Grup, toplantı veya kişi ara… (%1/%2 seçili)").arg(toplam()).arg(kEnFazla));
    // Two conversations and one person give "İlet (3)".
    gonder_->setEtiket(toplam() == 0 ? QStringLiteral("İlet") : QStringLiteral("İlet (%1)").arg(toplam()));
    gonder_->setEnabled(toplam() > 0 && !gonderiliyor_);
    gonder_->setMesgul(gonderiliyor_);
    vazgec_->setEnabled(!gonderiliyor_);
    // The cast relies on formHataEtiketi having made a QLabel.
    static_cast<QLabel *>(hataEtiketi_)->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
}

// Rebuilds all rows from the bootstrap, the query and the chosen ids. The old row widgets are
// deleted at once, so it must not be called directly from a row's own callback.
void IletDialog::ciz() {
    dugmeleriCiz();
    // takeAt hands over the item but deleting it leaves its widget alive, so both are deleted, the
    // widget first while the item can still name it. The stretch at the end has no widget;
    // deleting null does nothing.
    while (QLayoutItem *o = kutuDizisi_->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    satirlar_.clear();
    // The conditional yields a temporary copy, whose life the const reference extends to the end
    // of the function.
    const std::optional<TeamsBootstrap> &b = izleme_.gecerli() ? izleme_.durum().deger : std::nullopt;
    // Nothing loaded yet: a spinner stands in until the watched provider reports a change.
    if (!b) {
        kutuDizisi_->addWidget(DpxDonenSimge::halka(kutu_), 0, Qt::AlignCenter);
        return;
    }
    // General Unicode lower case, not the Turkish one.
    const QString q = sorgu_.trimmed().toLower();
    const auto uyar = [&q](const QString &metin) {
        return q.isEmpty() || metin.toLower().contains(q);
    };
    // The open conversation is left out here and among the meetings. A meeting must also be
    // upcoming and have a conversation, since that is what receives the message.
    QList<TeamsConversation> gruplar;
    for (const TeamsConversation &g : b->groups)
        if (g.id != sohbetId_ && uyar(g.displayTitle()))
            gruplar.append(g);
    QList<TeamsMeeting> toplantilar;
    for (const TeamsMeeting &t : b->meetings)
        if (!t.isPast && t.conversationId && *t.conversationId != sohbetId_ && uyar(t.title))
            toplantilar.append(t);
    QList<TeamsContact> kisiler;
    for (const TeamsContact &k : b->contacts)
        if (uyar(k.fullName() + QLatin1Char(' ') + k.email))
            kisiler.append(k);
    if (gruplar.isEmpty() && toplantilar.isEmpty() && kisiler.isEmpty()) {
        kutuDizisi_->addWidget(new TeamsBos(Ikon{0xf002}, QStringLiteral("Sonuç bulunamadı."), kutu_));
        return;
    }
    const auto satir = [this](QWidget *onde, const QString &baslik, const QString &alt, bool secili,
                              bool kisi, qint64 id) {
        auto *s = new QWidget(kutu_);
        auto *d = dpxYatayDuzen(s, 8, {6, 2, 6, 2});
        // sec() ends in ciz(), which deletes this very row. The call is therefore queued until the
        // check box has finished its callback, and the dialog is tested again when it runs, as it
        // may be gone by then.
        QPointer<IletDialog> ben(this);
        auto *kutu = new DpxOnayKutusu(
            secili, QString(), QString(),
            [ben, kisi, id](bool deger) {
                if (!ben)
                    return;
                // The dialog's lists are drawn again after the choice.
                QMetaObject::invokeMethod(
                    ben,
                    [ben, kisi, id, deger] {
                        if (ben)
                            ben->sec(kisi, id, deger);
                    },
                    Qt::QueuedConnection);
            },
            s);
        kutu->setObjectName(QStringLiteral("sec"));
        d->addWidget(kutu);
        onde->setParent(s);
        d->addWidget(onde);
        auto *sutun = dpxDikeyDuzen(nullptr, 0);
        auto *b = dpxPikselEtiketi(baslik, 13, QFont::Normal, gri900, s);
        b->setTextFormat(Qt::PlainText);
        sutun->addWidget(b);
        if (!alt.isEmpty()) {
            auto *a = dpxPikselEtiketi(alt, 11, QFont::Normal, gri500, s);
            a->setTextFormat(Qt::PlainText);
            sutun->addWidget(a);
        }
        d->addLayout(sutun, 1);
        // Groups and meetings share the prefix "s" because both are chosen by conversation id;
        // satirlar_ tells them apart as "g" and "m".
        s->setObjectName((kisi ? QStringLiteral("k") : QStringLiteral("s")) + QString::number(id));
        kutuDizisi_->addWidget(s);
    };
    if (!gruplar.isEmpty()) {
        kutuDizisi_->addWidget(new TeamsBolumBasligi(QStringLiteral("GRUPLAR"), nullptr, kutu_));
        for (const TeamsConversation &g : gruplar) {
            satir(new TeamsAvatar(g.displayTitle(), g.id, true, 28), g.displayTitle(), QString(),
                  sohbetler_.contains(g.id), false, g.id);
            satirlar_ << QStringLiteral("g%1").arg(g.id);
        }
    }
    if (!toplantilar.isEmpty()) {
        kutuDizisi_->addWidget(new TeamsBolumBasligi(QStringLiteral("YAKLAŞAN TOPLANTILAR"), nullptr, kutu_));
        for (const TeamsMeeting &t : toplantilar) {
            // A meeting is ticked by its conversation id, not its own id, and so lands in
            // sohbetler_ like a group.
            satir(new TeamsToplantiIkonu(28, false), t.title, teamsMeetingWhen(t.startsAt, t.endsAt),
                  sohbetler_.contains(*t.conversationId), false, *t.conversationId);
            satirlar_ << QStringLiteral("m%1").arg(*t.conversationId);
        }
    }
    if (!kisiler.isEmpty()) {
        kutuDizisi_->addWidget(new TeamsBolumBasligi(QStringLiteral("KİŞİLER"), nullptr, kutu_));
        for (const TeamsContact &k : kisiler) {
            // With both names blank the e-mail address takes the title's place and still stands
            // below it.
            const QString ad = (k.firstName + QLatin1Char(' ') + k.lastName).trimmed();
            satir(new TeamsAvatar(ad, k.id, false, 28), ad.isEmpty() ? k.email : ad, k.email,
                  kisiler_.contains(k.id), true, k.id);
            satirlar_ << QStringLiteral("k%1").arg(k.id);
        }
    }
    kutuDizisi_->addStretch(1);
}

// Ignored while a forward is running or nothing is chosen, so a second click sends nothing twice.
QCoro::Task<> IletDialog::gonder() {
    if (gonderiliyor_ || toplam() == 0)
        co_return;
    QPointer<IletDialog> ben(this);
    gonderiliyor_ = true;
    hata_.clear();
    dugmeleriCiz();
    TeamsRepository &depo = teamsRepositoryProvider(kapsayici_);
    const qint64 id = mesaj_.id;
    // Copies fix the targets for this request: the rows can still be ticked during the wait, as
    // only the buttons are disabled.
    const QList<qint64> sohbetler = sohbetler_, kisiler = kisiler_;
    try {
        const qint64 sayi = co_await depo.forwardMessage(id, sohbetler, kisiler);
        if (!ben)
            co_return;
        // Closes with the count as qint64, the type mesajIlet looks for.
        dpxDiyalogKapat(this, QVariant::fromValue(sayi));
    } catch (const std::exception &h) {
        if (!ben)
            co_return;
        // After a failure the dialog stays open with its choices, ready for another try. The free
        // function needs its namespace below because the member hataMetni() hides it.
        gonderiliyor_ = false;
        hata_ = teams::hataMetni(h);
        dugmeleriCiz();
    }
}

// Bridges the dialog to a coroutine: waits until it closes and turns its QVariant into an optional
// count.
QCoro::Task<std::optional<qint64>> mesajIlet(QWidget *baglam, Kapsayici &kapsayici, qint64 sohbetId,
                                             TeamsMessage mesaj) {
    auto *kutu = new IletDialog(kapsayici, sohbetId, std::move(mesaj));
    DpxDiyalogAyari ayar;
    // Not while the forward is on its way.
    ayar.kapatmaIzni = [k = QPointer<IletDialog>(kutu)] {
        return !k || !k->gonderDugmesi()->mesgul();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, ayar);
    // A close without a count leaves a result that is not convertible, which becomes none.
    if (!sonuc.isValid() || !sonuc.canConvert<qint64>())
        co_return std::nullopt;
    co_return sonuc.value<qint64>();
}

} // namespace tarvix::teams
