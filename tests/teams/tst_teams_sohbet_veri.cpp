/*
 * Checks the data rules behind a team chat and the parts its widgets report, without comparing
 * pixels. Short texts such as "1 2e 3" are turned into message lists, passed to the merge
 * functions and turned back into the same notation, so input and expectation read alike. The rest
 * builds its input by hand for receipts, file checks, dates, sender runs, names, menus, bubbles,
 * the pin bar and list order. Rows come from the _data slots and are fetched by column name in the
 * slot of the same name. The font test changes application-wide state and has to put it back
 * before it can fail.
 */
#include "app/teams/teams_baloncuk.h"
#include "app/teams/teams_mesaj_menu.h"
#include "app/teams/teams_paneli_liste.h"
#include "app/teams/teams_sohbet_veri.h"
#include "tests/destek/saat_dilimi.h"

#include <QApplication>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;

namespace tst_teams_sohbet_veri {

namespace {

// "1", "2e" (edited), "3p" (pinned), "4x" (its quote deleted), "5b" (another body): a message
// by its id and what differs.
TeamsMessage mesaj(const QString &tanim) {
    TeamsMessage m;
    QString id = tanim;
    // Letters are cut from the end until a digit is last: "4ep" becomes "4e", then "4". A text
    // with no digit ends empty and gets id 0.
    while (!id.isEmpty() && !id.back().isDigit())
        id.chop(1);
    m.id = id.toLongLong();
    m.conversationId = 9;
    m.senderId = 2;
    m.body = QStringLiteral("mesaj %1").arg(m.id);
    m.createdAt = QStringLiteral("2026-03-05 10:00:00");
    // The marks are looked for anywhere in the text, so they combine in any order: "4ep" is both
    // edited and pinned.
    if (tanim.contains(u'e'))
        m.editedAt = QStringLiteral("2026-03-05 10:05:00");
    if (tanim.contains(u'p'))
        m.pinnedAt = QStringLiteral("2026-03-05 10:06:00");
    if (tanim.contains(u'x'))
        m.replyDeleted = true;
    if (tanim.contains(u'b'))
        m.body = QStringLiteral("başka");
    return m;
}

// Ids separated by spaces, in the order given. An empty text gives an empty list, which the empty
// page row relies on.
QList<TeamsMessage> mesajlar(const QString &liste) {
    QList<TeamsMessage> l;
    for (const QString &t : liste.split(u' ', Qt::SkipEmptyParts))
        l << mesaj(t);
    return l;
}

// A full page of 50 ending at son, with the changes of degisen in it.
QList<TeamsMessage> tamSayfa(int son, const QString &degisen = {}) {
    QList<TeamsMessage> l;
    // Both ends count: son = 100 gives 51 to 100, exactly 50 messages.
    for (int id = son - 49; id <= son; ++id)
        l << mesaj(QString::number(id));
    // The changes are applied from left to right. "-56" takes a message out, "+50" puts one in
    // front, and a plain "60e" replaces the message with that id, or does nothing if the page
    // lacks it.
    for (const QString &t : degisen.split(u' ', Qt::SkipEmptyParts)) {
        if (t.startsWith(u'-')) {
            const qint64 silinen = t.mid(1).toLongLong();
            l.removeIf([silinen](const TeamsMessage &m) { return m.id == silinen; });
            continue;
        }
        // The new message goes in front whatever its id, so the id must be below the page's lowest
        // for the list to stay ascending.
        if (t.startsWith(u'+')) {
            l.prepend(mesaj(t.mid(1)));
            continue;
        }
        const TeamsMessage m = mesaj(t);
        for (TeamsMessage &x : l)
            if (x.id == m.id)
                x = m;
    }
    return l;
}

// The way back from messages to the notation of mesaj. Marks come out in the fixed order e, p, x,
// b, so an expected text must use that order too. The b appears just for the one replacement body,
// not for other texts.
QString kimlikler(const QList<TeamsMessage> &l) {
    QStringList s;
    for (const TeamsMessage &m : l)
        s << QString::number(m.id) + (m.editedAt ? QStringLiteral("e") : QString()) +
                 (m.pinnedAt ? QStringLiteral("p") : QString()) +
                 (m.replyDeleted ? QStringLiteral("x") : QString()) +
                 (m.body == QStringLiteral("başka") ? QStringLiteral("b") : QString());
    return s.join(u' ');
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for its
// namesake. The names and types in QFETCH must match the addColumn calls, or the test aborts.
class TstTeamsSohbetVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yoklamaBirlesir_data() {
        QTest::addColumn<QString>("mevcut");
        QTest::addColumn<QString>("sayfa"); // "tam:<son>[:changes]" for a page of 50
        QTest::addColumn<int>("yoklama");
        QTest::addColumn<QString>("sonra");
        // True when a known message was altered or removed. Messages that merely arrive are
        // counted in yeni and leave this false.
        QTest::addColumn<bool>("degisti");
        QTest::addColumn<int>("yeni");
        // Whether the pinned messages have to be read again, because a pin came, went or was
        // deleted, or because of the poll's number.
        QTest::addColumn<bool>("sabitOku");
        QTest::newRow("aynı") << "1 2 3"
                              << "1 2 3" << 1 << "1 2 3" << false << 0 << false;
        // Message 4 is above the highest known id, so it is appended and counted as new, with no
        // change reported for the other three.
        QTest::newRow("yeni mesaj") << "1 2 3"
                                    << "1 2 3 4" << 1 << "1 2 3 4" << false << 1 << false;
        QTest::newRow("düzenlenen") << "1 2 3"
                                    << "1 2e 3" << 1 << "1 2e 3" << true << 0 << false;
        QTest::newRow("başka metin") << "1 2 3"
                                     << "1 2b 3" << 1 << "1 2b 3" << true << 0 << false;
        QTest::newRow("alıntısı silinen") << "1 2 3"
                                          << "1 2 3x" << 1 << "1 2 3x" << true << 0 << false;
        QTest::newRow("sabitlenen") << "1 2 3"
                                    << "1 2p 3" << 1 << "1 2p 3" << true << 0 << true;
        QTest::newRow("sabiti kalkan") << "1 2p 3"
                                       << "1 2 3" << 1 << "1 2 3" << true << 0 << true;
        // A message that arrives already pinned is new rather than changed, yet the pins must
        // still be read again.
        QTest::newRow("sabit yeni mesaj") << "1 2"
                                          << "1 2 3p" << 1 << "1 2 3p" << false << 1 << true;
        QTest::newRow("silinen") << "1 2 3"
                                 << "1 3" << 1 << "1 3" << true << 0 << false;
        // The pin is known from the old list alone, since the page no longer holds message 2. The
        // merge has to look at what it removes.
        QTest::newRow("sabit silinen") << "1 2p 3"
                                       << "1 3" << 1 << "1 3" << true << 0 << true;
        // A page below 50 is the whole conversation: an old message it lacks is gone too.
        QTest::newRow("bütün sayfa eskisini siler") << "1 2 3"
                                                    << "2 3" << 1 << "2 3" << true << 0 << false;
        // A full page covers only from its lowest id: older messages stay.
        QString tutulan = QStringLiteral("10 60 61");
        // The page runs from 51 to 100. Message 10 lies below it and stays, 60 and 61 are known,
        // and 62 to 100 are the 39 new ones. Ids 51 to 59 are in the page but older than the last
        // known message, and are not filled in.
        for (int id = 62; id <= 100; ++id)
            tutulan += QStringLiteral(" %1").arg(id);
        QTest::newRow("tam sayfa eskiyi tutar") << "10 60 61"
                                                << "tam:100" << 1 << tutulan << false << 39 << false;
        // Message 56 is missing inside the page's range, so it goes, while 40 lies below 50 and
        // stays. New are 57 to 100, which makes 44.
        QString kalan = QStringLiteral("40 55");
        for (int id = 57; id <= 100; ++id)
            kalan += QStringLiteral(" %1").arg(id);
        // Taking out 56 leaves 49 messages, and adding 50 brings the page back to 50. Without that
        // it would count as the whole conversation and message 40 would be removed as well.
        QTest::newRow("tam sayfa içinde silinen") << "40 55 56"
                                                  << "tam:100:-56 +50" << 1 << kalan << true << 44 << false;
        // An empty page is the exception to the rule for short pages: it removes nothing.
        QTest::newRow("boş sayfa") << "1 2"
                                   << "" << 1 << "1 2" << false << 0 << false;
        // Nothing differs here, but the fifth poll asks for the pins anyway, as does the tenth
        // below. The first poll of the same kind does not.
        QTest::newRow("beşinci yoklama") << "1 2"
                                         << "1 2" << 5 << "1 2" << false << 0 << true;
        QTest::newRow("onuncu yoklama") << "1 2"
                                        << "1 2" << 10 << "1 2" << false << 0 << true;
    }
    void yoklamaBirlesir() {
        QFETCH(QString, mevcut);
        QFETCH(QString, sayfa);
        QFETCH(int, yoklama);
        QFETCH(QString, sonra);
        QFETCH(bool, degisti);
        QFETCH(int, yeni);
        QFETCH(bool, sabitOku);
        QList<TeamsMessage> s;
        if (sayfa.startsWith(QLatin1String("tam:"))) {
            // "tam:100:-56 +50" splits into the word, the last id and the changes. The third part
            // may be absent, so it is read with value(), which then gives an empty text, where
            // at() would be out of range.
            const QStringList p = sayfa.split(u':');
            s = tamSayfa(p.at(1).toInt(), p.value(2));
        } else {
            s = mesajlar(sayfa);
        }
        const YoklamaSonucu r = yoklamaBirlestir(mesajlar(mevcut), s, yoklama);
        QCOMPARE(kimlikler(r.liste), sonra);
        QCOMPARE(r.degisti, degisti);
        QCOMPARE(r.yeniler.size(), yeni);
        QCOMPARE(r.sabitleriOku, sabitOku);
    }

    // A changed attachment alone is not a change (only edit, pin, body and deleted quote count).
    void yalnizEkDegisimiSayilmaz() {
        QList<TeamsMessage> sayfa = mesajlar("1 2");
        sayfa[1].attachmentName = QStringLiteral("yeni.pdf");
        const YoklamaSonucu r = yoklamaBirlestir(mesajlar("1 2"), sayfa, 1);
        QVERIFY(!r.degisti);
        // The merged list keeps the old copy of an unchanged message, so the new attachment name
        // does not show up in it.
        QVERIFY(!r.liste.at(1).attachmentName);
    }

    void eskiSayfaOneGelir() {
        // Messages 5 and 6 are in both lists and must come out once. The older page goes in front
        // and the ascending order holds.
        const QList<TeamsMessage> l = eskileriEkle(mesajlar("5 6 7"), mesajlar("3 4 5 6"));
        QCOMPARE(kimlikler(l), QStringLiteral("3 4 5 6 7"));
    }

    void teslimIsaretleri() {
        const TeamsConvState d{.lastReadId = 5, .lastDeliveredId = 8, .typingName = std::nullopt};
        // Both limits include their own id: 5 is read, 6 is past the read limit but within the
        // delivered 8, and 9 is past both. With the empty state even message 1 is just sent.
        QCOMPARE(teslimIsareti(5, d), MsgReceipt::read);
        QCOMPARE(teslimIsareti(6, d), MsgReceipt::delivered);
        QCOMPARE(teslimIsareti(9, d), MsgReceipt::sent);
        QCOMPARE(teslimIsareti(1, TeamsConvState::empty()), MsgReceipt::sent);
    }

    void dosyalar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QString>("red"); // empty: it goes
        // These are the accepted endings; ten bytes keeps the size rule out of the way.
        for (const char *u : {"jpg", "jpeg", "png", "gif", "webp", "heic", "pdf", "doc", "docx", "xls",
                              "xlsx", "ppt", "pptx", "txt", "csv", "zip", "rar"})
            QTest::addRow("%s", u) << QStringLiteral("dosya.") + QString::fromLatin1(u) << qint64(10)
                                   << QString();
        QTest::newRow("büyük harf") << "FOTO.JPG" << qint64(10) << QString();
        // The limit itself is still accepted, and one byte more is refused.
        QTest::newRow("tam 10 MB") << "a.pdf" << kDosyaSiniri << QString();
        QTest::newRow("bir bayt fazla")
            << "a.pdf" << kDosyaSiniri + 1 << "a.pdf: dosya 10 MB sınırını aşıyor.";
        QTest::newRow("noktasız") << "BENIOKU" << qint64(10) << "BENIOKU: bu dosya türü gönderilemez.";
        QTest::newRow("çalışan") << "kur.exe" << qint64(10) << "kur.exe: bu dosya türü gönderilemez.";
        QTest::newRow("sonda nokta") << "a." << qint64(10) << "a.: bu dosya türü gönderilemez.";
        // The last ending decides, so the pdf in the middle does not help the name through.
        QTest::newRow("çift uzantı") << "fatura.pdf.sh" << qint64(10)
                                     << "fatura.pdf.sh: bu dosya türü gönderilemez.";
    }
    void dosyalar() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QString, red);
        // No value means the file is accepted. It is compared as an empty text, which is what the
        // accepted rows hold.
        QCOMPARE(dosyaReddi(ad, boyut).value_or(QString()), red);
    }

    void gunVeKisaTarih() {
        const QDate bugun(2026, 3, 5);
        QCOMPARE(gunEtiketi(bugun, bugun), QStringLiteral("Bugün"));
        QCOMPARE(gunEtiketi(bugun.addDays(-1), bugun), QStringLiteral("Dün"));
        // Only today and yesterday have words. Three days back, and any later day such as the one
        // two days ahead below, show the date.
        QCOMPARE(gunEtiketi(bugun.addDays(-3), bugun), QStringLiteral("02.03.2026"));
        QCOMPARE(gunEtiketi(bugun.addDays(2), bugun), QStringLiteral("07.03.2026"));
        // At half past midnight, 09:07 of the day before is under 16 hours ago and still has to
        // read as yesterday: the calendar day decides, not the hours passed.
        const QDateTime simdi(bugun, QTime(0, 30));
        QCOMPARE(kisaTarih(QStringLiteral("2026-03-05 00:10:00"), simdi), QStringLiteral("bugün 00:10"));
        QCOMPARE(kisaTarih(QStringLiteral("2026-03-04 09:07:00"), simdi), QStringLiteral("dün 09:07"));
        // Same day and month, one year earlier, so a comparison that ignored the year would call
        // it today.
        QCOMPARE(kisaTarih(QStringLiteral("2025-03-05 09:07:00"), simdi), QStringLiteral("05.03.2025"));
        QCOMPARE(kisaTarih(QStringLiteral("okunmaz"), simdi), QString());
        // Half an hour into the day after the clock was put forward, 24 hours back is two
        // calendar days back: yesterday is still yesterday.
        const test::SaatDilimi dilim("Europe/Berlin");
        // In Berlin the clock went from 02:00 to 03:00 on 29 March, so 24 hours before this moment
        // is 23:30 on the 28th. 23:50 on the 28th is then less than 24 hours ago, and must still
        // show as a date.
        const QDateTime ertesiSabah(QDate(2026, 3, 30), QTime(0, 30));
        QCOMPARE(kisaTarih(QStringLiteral("2026-03-29 09:07:00"), ertesiSabah), QStringLiteral("dün 09:07"));
        QCOMPARE(kisaTarih(QStringLiteral("2026-03-28 23:50:00"), ertesiSabah), QStringLiteral("28.03.2026"));
    }

    // Days and runs over the shown messages: a blocked sender's messages leave and the runs
    // are made again over the rest.
    void ogelerGunVeSeri() {
        // Message 1 is from the day before, 2 and 3 share a day, 3 has another sender, and 4 has a
        // date that cannot be read.
        QList<TeamsMessage> l = mesajlar("1 2 3 4");
        l[0].createdAt = QStringLiteral("2026-03-04 10:00:00");
        l[2].senderId = 7;
        l[3].createdAt = QStringLiteral("okunmaz");
        const QList<SohbetOgesi> o = sohbetOgeleri(l, {});
        QCOMPARE(o.size(), 4);
        QVERIFY(o[0].yeniGun && o[1].yeniGun); // another day
        QVERIFY(!o[1].devam);
        QVERIFY(!o[2].yeniGun && !o[2].devam); // another sender
        QVERIFY(!o[3].yeniGun);                // no date: never a day
        const QList<SohbetOgesi> e = sohbetOgeleri(l, {7});
        QCOMPARE(e.size(), 3);
        // indeks is the place in the list passed in, not in the filtered result: the third item
        // shown is still message 3 counting from zero.
        QCOMPARE(e[2].indeks, 3);
        QVERIFY(e[2].devam); // the blocked message no longer splits the run
    }

    void uyeAdlari() {
        TeamsHedef grup;
        grup.title = QStringLiteral("Depo");
        grup.isGroup = true;
        TeamsHedef birebir;
        birebir.title = QStringLiteral("Ali Kaya");
        const QMap<qint64, QString> adlar{{5, QStringLiteral("Ayşe")}};
        // The checks go from the missing sender to the reader's own id, then to the known names.
        // An unknown id gets a general word in a group, but in a one-to-one chat the title is the
        // other person's name and is used instead.
        QCOMPARE(uyeAdi(std::nullopt, 1, adlar, grup), QStringLiteral("Sistem"));
        QCOMPARE(uyeAdi(1, 1, adlar, grup), QStringLiteral("Siz"));
        QCOMPARE(uyeAdi(5, 1, adlar, grup), QStringLiteral("Ayşe"));
        QCOMPARE(uyeAdi(6, 1, adlar, grup), QStringLiteral("Kullanıcı"));
        QCOMPARE(uyeAdi(6, 1, adlar, birebir), QStringLiteral("Ali Kaya"));
    }

    void menuOgeleri_data() {
        QTest::addColumn<bool>("benim");
        QTest::addColumn<bool>("sabit");
        QTest::addColumn<bool>("iletilmis");
        QTest::addColumn<bool>("metinli");
        QTest::addColumn<bool>("gonderenli");
        // The expected menu in one line: keys in order, "!" after a dangerous entry, ":" before a
        // label and "|" for a separator.
        QTest::addColumn<QString>("ogeler");
        QTest::newRow("kendi metni") << true << false << false << true << true
                                     << "yanitla ilet sabitle:Sabitle kopyala duzenle sil!";
        // A forwarded message cannot be edited even by the one who sent it, though it can be
        // copied and deleted.
        QTest::newRow("kendi iletilmiş")
            << true << false << true << true << true << "yanitla ilet sabitle:Sabitle kopyala sil!";
        // Without text there is nothing to copy, but editing stays, so a caption can still be
        // added.
        QTest::newRow("kendi yalnız dosya")
            << true << false << false << false << true << "yanitla ilet sabitle:Sabitle duzenle sil!";
        QTest::newRow("başkasının")
            << false << false << false << true << true
            << "yanitla ilet sabitle:Sabitle kopyala | bildir engelle!:Ali adlı kişiyi engelle";
        QTest::newRow("sabit")
            << false << true << false << true << true
            << "yanitla ilet sabitle:Sabitlemeyi kaldır kopyala | bildir engelle!:Ali adlı kişiyi engelle";
        // A message with no sender has no menu at all, even though it has text.
        QTest::newRow("sistem") << false << false << false << true << false << "";
    }
    void menuOgeleri() {
        QFETCH(bool, benim);
        QFETCH(bool, sabit);
        QFETCH(bool, iletilmis);
        QFETCH(bool, metinli);
        QFETCH(bool, gonderenli);
        QFETCH(QString, ogeler);
        TeamsMessage m = mesaj(QStringLiteral("3"));
        // The reader is id 1 in the call below, so 1 makes the message the reader's own, 2 someone
        // else's, and no value a system message.
        m.senderId = gonderenli ? std::optional<qint64>(benim ? 1 : 2) : std::nullopt;
        if (sabit)
            m.pinnedAt = QStringLiteral("2026-03-05 10:00:00");
        if (iletilmis)
            m.forwardedFromId = 1;
        if (!metinli)
            m.body.clear();
        QStringList s;
        for (const MesajMenuOgesi &o : mesajMenuOgeleri(m, 1, QStringLiteral("Ali"))) {
            // A separator is an entry with an empty key.
            if (o.anahtar.isEmpty()) {
                s << QStringLiteral("|");
                continue;
            }
            QString t = o.anahtar + (o.tehlike ? QStringLiteral("!") : QString());
            // These two labels vary, one with the pin state and one with the sender's name, so
            // they are compared. The other labels are not checked here.
            if (o.anahtar == QLatin1String("sabitle") || o.anahtar == QLatin1String("engelle"))
                t += QLatin1Char(':') + o.etiket;
            s << t;
        }
        QCOMPARE(s.join(u' '), ogeler);
    }

    // What a bubble shows, in order: the forwarded line, the quote, the picture, the caption and
    // the meta row with the pin, the edit mark, the time and the tick.
    void balonParcalari() {
        MesajBalonuGirdisi g;
        g.mesaj = mesaj(QStringLiteral("4ep"));
        g.mesaj.senderId = 1;
        g.mesaj.forwardedFromId = 2;
        g.mesaj.replyToId = 3;
        // Line breaks and runs of spaces in a quoted body shrink to one space, and the ends are
        // trimmed, which gives "eski mesaj" below.
        g.mesaj.replyBody = QStringLiteral("  eski\n  mesaj ");
        g.mesaj.attachmentPath = QStringLiteral("/teams-ek/4/a.png");
        g.mesaj.attachmentIsImage = true;
        g.benim = true;
        g.isaret = MsgReceipt::read;
        g.yanitGonderenAdi = QStringLiteral("Ayşe");
        g.gun = QDate(2026, 3, 5);
        g.bugun = QDate(2026, 3, 5);
        // No sender line is expected, as gonderenEtiketi is still empty. The two ticks stand for
        // the read state.
        QCOMPARE(MesajBalonu(g, 400).parcalar(),
                 QStringList({"gun:Bugün", "iletildi", "alinti:Ayşe|eski mesaj", "resim", "govde:mesaj 4",
                              "meta:📌 düzenlendi 10:00 ✓✓"}));
        // The same input goes on with changes, so the pin, the edit mark and the old replyBody are
        // still set. The deleted quote must win over that body and drop the quoted sender's name.
        g.mesaj.replyDeleted = true;
        g.isaret = MsgReceipt::sent;
        g.benim = false;
        g.gonderenEtiketi = QStringLiteral("Ayşe");
        // As no attachmentName was set, the tile falls back to the word "Dosya" for the name.
        g.mesaj.attachmentIsImage = false;
        g.mesaj.attachmentSize = 2048;
        const QStringList p = MesajBalonu(g, 400).parcalar();
        QVERIFY2(p.contains(QStringLiteral("alinti:|Silinmiş mesaj")), qPrintable(p.join(u',')));
        QVERIFY(p.contains(QStringLiteral("gonderen:Ayşe")));
        QVERIFY(std::any_of(p.cbegin(), p.cend(),
                            [](const QString &s) { return s.startsWith(QLatin1String("dosya:Dosya|")); }));
        QVERIFY(p.last() == QStringLiteral("meta:📌 düzenlendi 10:00")); // no tick on others' messages
        // The quote takes its text from the body first, then from the file name, and is empty when
        // neither is there.
        g.mesaj.replyDeleted = false;
        g.mesaj.replyBody.reset();
        g.mesaj.replyAttachmentName = QStringLiteral("rapor.pdf");
        QCOMPARE(MesajBalonu::alintiMetni(g.mesaj), QStringLiteral("📎 rapor.pdf"));
        g.mesaj.replyAttachmentName.reset();
        QCOMPARE(MesajBalonu::alintiMetni(g.mesaj), QString());
        // A system message is one line with no menu.
        TeamsMessage s = mesaj(QStringLiteral("9"));
        s.senderId.reset();
        MesajBalonuGirdisi sg;
        sg.mesaj = s;
        const MesajBalonu sb(sg, 400);
        QCOMPARE(sb.parcalar(), QStringList{QStringLiteral("sistem:mesaj 9")});
        // The point is the middle of the 400 wide area, on the text itself, and even there nothing
        // can be clicked.
        QCOMPARE(sb.bolge(QPoint(200, sb.yukseklik() / 2)), MesajBalonu::Bolge::yok);
    }

    // A bubble is measured in the application's font as it is now: after the font changes, a
    // long body wraps into more lines and the same message stands taller, and back again.
    void balonUygulamaYazisiniIzler() {
        MesajBalonuGirdisi g;
        g.mesaj = mesaj(QStringLiteral("6"));
        g.mesaj.senderId = 2;
        g.mesaj.body = QStringLiteral("uzun bir mesaj ").repeated(12);
        const QFont eski = QApplication::font();
        const int once = MesajBalonu(g, 400).yukseklik();
        QFont buyuk = eski;
        // The family must differ from the current one, or setFont would change nothing and both
        // heights would be equal.
        buyuk.setFamily(eski.family() == QLatin1String("Liberation Mono")
                            ? QStringLiteral("Liberation Serif")
                            : QStringLiteral("Liberation Mono"));
        QApplication::setFont(buyuk);
        const int sonra = MesajBalonu(g, 400).yukseklik();
        // The old font goes back before the check, because a failing QVERIFY2 returns at once and
        // would leave the other font in place for the tests after it.
        QApplication::setFont(eski);
        QVERIFY2(sonra != once, qPrintable(QStringLiteral("%1 / %2").arg(once).arg(sonra)));
        // The first height returns, so no measurement made in the other font is kept.
        QCOMPARE(MesajBalonu(g, 400).yukseklik(), once);
    }

    // A file's name in a bubble's tile, in a quote of it and in the list's last line: drawn in
    // its true order, as characters, a long one cut in its middle inside the tile.
    void dosyaAdlari_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen");
        // 154 characters do not fit in the tile, so this row takes the shortened branch of the
        // check below.
        QTest::newRow("uzun") << QString(150, u'r') + QStringLiteral(".pdf")
                              << QString(150, u'r') + QStringLiteral(".pdf");
        // U+202E turns the drawing order of what follows until U+202C, so the name would appear
        // with another ending. Both marks are left out of the shown name and the other characters
        // keep their order.
        QTest::newRow("sağdan sola") << QStringLiteral("\u202Eteser\u202Cgnp.exe.pdf")
                                     << QStringLiteral("tesergnp.exe.pdf");
        // Markup in a name is shown as plain characters, neither interpreted nor escaped into
        // entities.
        QTest::newRow("biçim") << QStringLiteral("<b>kalın</b> & <img src=x>.pdf")
                               << QStringLiteral("<b>kalın</b> & <img src=x>.pdf");
    }
    void dosyaAdlari() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        MesajBalonuGirdisi g;
        g.mesaj = mesaj(QStringLiteral("5"));
        g.mesaj.senderId = 2;
        g.mesaj.body.clear();
        g.mesaj.attachmentPath = QStringLiteral("/teams-ek/5/dosya.pdf");
        g.mesaj.attachmentName = ad;
        g.mesaj.attachmentSize = 2048;
        const QStringList p = MesajBalonu(g, 400).parcalar();
        QString dosya;
        // The part reads "dosya:name|details". Skipping six characters drops the prefix, and
        // section keeps what stands before the first bar.
        for (const QString &s : p)
            if (s.startsWith(QLatin1String("dosya:")))
                dosya = s.mid(6).section(u'|', 0, 0);
        // Either the whole name fits, or it is cut with an ellipsis that leaves the first three
        // characters and the ending visible.
        QVERIFY2(dosya == gorunen ||
                     (dosya.contains(QStringLiteral("…")) && dosya.startsWith(gorunen.left(3)) &&
                      dosya.endsWith(QStringLiteral(".pdf"))),
                 qPrintable(dosya));
        // The list line and the quote get the full name even at 154 characters; the shortening
        // belongs to the tile.
        QCOMPARE(g.mesaj.snippet(), QStringLiteral("📎 ") + gorunen);
        g.mesaj.replyToId = 4;
        g.mesaj.replyAttachmentName = ad;
        QCOMPARE(MesajBalonu::alintiMetni(g.mesaj), QStringLiteral("📎 ") + gorunen);
    }

    void sabitCubugu() {
        TeamsSabitCubugu c({});
        QList<TeamsPinned> l;
        for (int i = 1; i <= 3; ++i) {
            TeamsPinned p;
            p.id = i;
            p.body = QStringLiteral("pin %1").arg(i);
            l << p;
        }
        // One pin: the title has no counter and the bar is not layered. From two on, the title
        // shows the index plus one, so index 2 of three reads 3/3.
        c.ayarla(l.mid(0, 1), 0);
        QCOMPARE(c.baslik(), QStringLiteral("Sabitlenen mesaj"));
        QVERIFY(!c.katli());
        c.ayarla(l, 2);
        QCOMPARE(c.baslik(), QStringLiteral("Sabitlenen mesaj (3/3)"));
        QCOMPARE(c.ozet(), QStringLiteral("pin 3"));
        QVERIFY(c.katli());
        c.ayarla(l, 7); // clamped
        QCOMPARE(c.baslik(), QStringLiteral("Sabitlenen mesaj (3/3)"));
    }

    void listeSiralari() {
        QList<TeamsContact> k;
        const auto kisi = [](qint64 id, const char *ad, qint64 okunmamis) {
            TeamsContact c;
            c.id = id;
            c.firstName = QString::fromUtf8(ad);
            c.unreadCount = okunmamis;
            return c;
        };
        // The input is deliberately out of order, with mixed case and one contact with unread
        // messages.
        k << kisi(1, "deniz", 0) << kisi(2, "Çetin", 0) << kisi(3, "Cem", 0) << kisi(4, "ali", 0)
          << kisi(5, "Zeki", 3);
        QStringList adlar;
        for (const TeamsContact &c : siraliKisiler(k))
            adlar << c.firstName;
        // Unread first; then the folded name: Ç among the Cs, case not counted.
        QCOMPARE(adlar, QStringList({"Zeki", "ali", "Cem", "Çetin", "deniz"}));

        TeamsBootstrap b;
        b.contacts = k;
        TeamsFavorite f;
        f.unreadCount = 2;
        b.favorites << f;
        f.unreadCount = 9;
        b.recent << f; // recent entries do not count
        // The three is the sum of unread messages, not the number of contacts that have some: one
        // contact holds all three.
        QCOMPARE(sekmeSayisi(b, Sekme::kisiler), 3);
        QCOMPARE(sekmeSayisi(b, Sekme::favoriler), 2);

        QList<TeamsMeeting> t;
        const auto toplanti = [](qint64 id, std::optional<QString> bas, bool gecmis) {
            TeamsMeeting m;
            m.id = id;
            m.startsAt = bas;
            m.isPast = gecmis;
            return m;
        };
        // isPast sorts a meeting into its list, not its start. Upcoming ones run from the
        // earliest, past ones from the latest, so 5 of 2 March comes before 3 of 1 March.
        t << toplanti(1, QStringLiteral("2026-03-05 10:00"), false) << toplanti(2, std::nullopt, false)
          << toplanti(3, QStringLiteral("2026-03-01 10:00"), true) << toplanti(4, std::nullopt, true)
          << toplanti(5, QStringLiteral("2026-03-02 10:00"), true);
        QList<qint64> y, g;
        for (const TeamsMeeting &m : yaklasanToplantilar(t))
            y << m.id;
        for (const TeamsMeeting &m : gecmisToplantilar(t))
            g << m.id;
        QCOMPARE(y, QList<qint64>({2, 1}));    // no start first
        QCOMPARE(g, QList<qint64>({5, 3, 4})); // and last among the past
        // Spaces around the address are trimmed and https is put in front when no scheme is given.
        // An address that already has http keeps it.
        QCOMPARE(toplantiBaglantisi(QStringLiteral(" meet.example.com/abc ")),
                 QStringLiteral("https://meet.example.com/abc"));
        QCOMPARE(toplantiBaglantisi(QStringLiteral("http://x.test/a")), QStringLiteral("http://x.test/a"));
    }
};

} // namespace tst_teams_sohbet_veri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_sohbet_veri::TstTeamsSohbetVeri)
#include "tst_teams_sohbet_veri.moc"
