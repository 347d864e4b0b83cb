// The send rules without a server: the gate as one table, the recipient addresses, the repeat
// number over histories, the records of the send data, a history entry and a new link, and what
// the send centre's lists show of each row.
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_kurallari.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_satirlari.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_belge.h"

#include <QtTest>

using namespace tarvix;

namespace tst_teklif_gonderim {

namespace {

// Json::parse throws on malformed text, so a typo in a fixture fails the test instead of producing
// an empty value.
Json j(const char *m) {
    return Json::parse(m);
}

// The list goes through TeklifGonderimKaydi::json, so tests built on it also cover how the record
// reader turns raw values into fields. The order of the JSON array is kept.
QList<TeklifGonderimKaydi> gecmis(const char *m) {
    QList<TeklifGonderimKaydi> l;
    // The parsed array is a temporary, but the range-for keeps it alive until the loop ends, so
    // the reference x stays valid.
    for (const Json &x : Json::parse(m))
        l << TeklifGonderimKaydi::json(x);
    return l;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row, so
// renaming one half breaks the pair. The class has no fields: a test gets its input from its rows
// or its own literals and does not depend on the order the slots run in.
class TstTeklifGonderim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (rights, busy, check, status, recipient) → (open, reason, remark). kontrol: the check's
    // answer as JSON, "" for none yet, "hata" for a failed check, "suruyor" while it runs.
    void kapi_data() {
        // Rows stream their values by position, so the order and the types of these columns must
        // match the << chains below. Qt Test aborts on a value of another type.
        QTest::addColumn<bool>("gonderYetkisi");
        QTest::addColumn<bool>("onayYetkisi");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<QString>("kontrol");
        QTest::addColumn<QString>("durumKod");
        QTest::addColumn<bool>("aliciVar");
        QTest::addColumn<QString>("aliciMetni");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("metin"); // the reason when closed, the remark when open
        const QString temiz = QStringLiteral(R"({"gonderilebilir":true,"bulgular":[]})");
        // Approval is needed and not yet given here, despite the name. The numbers 10 and 15
        // reappear in the expected texts as %10 and %15.
        const QString onayli = QStringLiteral(
            R"({"gonderilebilir":true,"onay":{"gerekli":true,"onayli":false,"esik":10,"en_yuksek_iskonto":15}})");
        // Without the threshold and the highest discount the gate has no numbers to print and must
        // fall back to the general sentence.
        const QString esiksiz = QStringLiteral(R"({"gonderilebilir":true,"onay":{"gerekli":true}})");
        // Four findings have the level engel, but the expected count is 2: kalem_yok and x count,
        // while onay_gerekli and iletisim_yok are left to the approval and recipient rules. There
        // is no gonderilebilir verdict, so the number has to come from the list.
        const QString ikiEngel = QStringLiteral(
            R"({"bulgular":[{"seviye":"engel","kod":"kalem_yok"},{"seviye":"engel","kod":"x"},
                {"seviye":"engel","kod":"onay_gerekli"},{"seviye":"engel","kod":"iletisim_yok"}]})");
        const QString sadeceIletisim =
            QStringLiteral(R"({"bulgular":[{"seviye":"engel","kod":"iletisim_yok"}]})");
        const QString yok = QStringLiteral("Gönderim yetkiniz yok.");
        // The missing send right comes before every other reason. Busy and a running check are
        // also set here, and the approval right does not make up for it.
        QTest::newRow("yetki yok, meşgulken bile") << false << true << true << "suruyor"
                                                   << "" << true << "" << false << yok;
        // Busy and a running check are both true, and the busy text wins.
        QTest::newRow("meşgul, kontrol sürerken") << true << false << true << "suruyor"
                                                  << "" << true << "" << false << "Gönderiliyor…";
        QTest::newRow("kontrol sürüyor") << true << false << false << "suruyor"
                                         << "" << true << "" << false << "Gönderim öncesi kontrol sürüyor…";
        // No answer, no error and nothing running still closes the gate, with the same text as a
        // failed check. A check that has not run must not pass as a clean one.
        QTest::newRow("ilk kontrol yok")
            << true << false << false << ""
            << "" << true << "" << false << "Gönderim öncesi kontrol yapılamadı; tekrar kontrol edin.";
        QTest::newRow("kontrol hatası")
            << true << true << false << "hata"
            << "" << true << "" << false << "Gönderim öncesi kontrol yapılamadı; tekrar kontrol edin.";
        // The status also waits for approval and the recipient is missing, yet the blocker count
        // is reported first. The approval right does not lift ordinary blockers.
        QTest::newRow("iki engel, onay ve iletişim sayılmaz")
            << true << true << false << ikiEngel << "onay_bekliyor" << false << "" << false
            << "2 engel giderilmeden gönderilemez.";
        // The count comes to 0 because iletisim_yok is left out. The recipient given in the form
        // is enough, so the gate opens without a remark.
        QTest::newRow("yalnız iletişim yok engel değil")
            << true << false << false << sadeceIletisim << "" << true << "" << true << "";
        // The status alone closes the gate: the check asks for no approval, but a document waiting
        // for one cannot go out from a user without the approval right.
        QTest::newRow("bekliyor, onay yetkisi yok")
            << true << false << false << temiz << "onay_bekliyor" << true << "" << false
            << "Belge yönetici onayı bekliyor; onaylanmadan gönderilemez.";
        // Approval ranks before the recipient. The recipient text is passed in, but the user is
        // told about the approval first.
        QTest::newRow("onay gerekli, yetki yok, alıcı da yok")
            << true << false << false << onayli << "" << false << "Alıcı ekleyin." << false
            << "Belgede %10 üzeri satır iskontosu (en yüksek %15) var: gönderimden önce yönetici onayı "
               "gerekli.";
        QTest::newRow("eşiksiz onay metni")
            << true << false << false << esiksiz << "" << true << "" << false
            << "Belgede yüksek satır iskontosu var: gönderimden önce yönetici onayı gerekli.";
        // Both approval remarks would fit, since the check demands approval and the status is
        // waiting. The one with the discount figures is chosen because it says more.
        QTest::newRow("onay yetkisi, gerekli ve bekliyor")
            << true << true << false << onayli << "onay_bekliyor" << true << "" << true
            << "Belgede %10 üzeri satır iskontosu (en yüksek %15) var; onay yetkiniz olduğu için "
               "gönderdiğinizde "
               "onayınız kaydedilir.";
        // Here only the status asks for approval, so the shorter remark is used and the gate stays
        // open.
        QTest::newRow("onay yetkisi, yalnız bekliyor")
            << true << true << false << temiz << "onay_bekliyor" << true << "" << true
            << "Belge onay bekliyor; gönderdiğinizde onaylanmış sayılır.";
        // The approval right removes the approval obstacle, so the next rule decides and the
        // missing recipient closes the gate. The approval remark must not appear beside that
        // reason.
        QTest::newRow("onay yetkisi, alıcı yok") << true << true << false << onayli << "" << false
                                                 << "Alıcı ekleyin." << false << "Alıcı ekleyin.";
        // When the caller gives no text for a missing recipient, the gate supplies its own, so a
        // closed gate still has a reason to show.
        QTest::newRow("alıcı metni boş")
            << true << false << false << temiz << "" << false << "" << false << "Alıcı bilgisi eksik.";
        QTest::newRow("açık") << true << false << false << temiz << "hazir" << true << "" << true << "";
    }
    void kapi() {
        QFETCH(bool, gonderYetkisi);
        QFETCH(bool, onayYetkisi);
        QFETCH(bool, mesgul);
        QFETCH(QString, kontrol);
        QFETCH(QString, durumKod);
        QFETCH(bool, aliciVar);
        QFETCH(QString, aliciMetni);
        QFETCH(bool, acik);
        QFETCH(QString, metin);
        // Stays empty for "", "hata" and "suruyor", which the gate then receives as a null
        // kontrol. It must live until the call returns, since the gate is given a pointer into it.
        std::optional<TeklifKontrol> k;
        if (kontrol.startsWith(u'{'))
            k = TeklifKontrol::json(Json::parse(kontrol.toStdString()));
        // Designated initialisers must follow the declaration order of the struct's fields, so
        // reordering the fields there breaks this call.
        const TeklifGonderimKapisi v = tklGonderimKapisi({.durumKod = durumKod,
                                                          .mesgul = mesgul,
                                                          .aliciMetni = aliciMetni,
                                                          .aliciVar = aliciVar,
                                                          .kontrol = k ? &*k : nullptr,
                                                          .kontrolHatasi = kontrol == u"hata",
                                                          .kontrolSuruyor = kontrol == u"suruyor",
                                                          .onayYetkisi = onayYetkisi,
                                                          .gonderYetkisi = gonderYetkisi});
        QCOMPARE(v.gonderimAcik, acik);
        QCOMPARE(acik ? v.kapiBilgisi : v.engelNedeni, metin);
        // The two texts exclude each other: an open gate carries no reason and a closed one
        // carries no remark.
        QVERIFY(acik ? v.engelNedeni.isEmpty() : v.kapiBilgisi.isEmpty());
    }

    void adresler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        // Semicolons separate addresses, the empty piece between the two is dropped, outer spaces
        // are trimmed and letters are lowered.
        QTest::newRow("iki adres ;; ve boşluk")
            << " Ali@Ornek.COM ;; veli@x.com  " << QStringList{"ali@ornek.com", "veli@x.com"};
        QTest::newRow("yalnız ayraç") << " , ;, " << QStringList{};
        QTest::newRow("içteki boşluk kalır, sıra korunur")
            << "b b@x.com,A@x.com" << QStringList{"b b@x.com", "a@x.com"};
        // Lowering touches A to Z alone: STANBUL becomes stanbul while İ and Ç stay. Full Unicode
        // lowering would change those two as well.
        QTest::newRow("Türkçe büyük harf değişmez") << "İSTANBUL@Ç.COM" << QStringList{"İstanbul@Ç.com"};
    }
    void adresler() {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QCOMPARE(tklAdresler(metin), beklenen);
        // The record's own splitter must give the same list as the free function, so a history row
        // and the send form agree on what an address is.
        QCOMPARE(TeklifGonderimKaydi{.aliciAdres = metin}.adresler(), beklenen);
    }

    void kanallar() {
        QVERIFY(tklWhatsappKanali(QStringLiteral("whatsapp")));
        QVERIFY(tklWhatsappKanali(QStringLiteral("whatsapp_link")));
        // Channel codes are compared with case, so a differently written code does not count as
        // WhatsApp.
        QVERIFY(!tklWhatsappKanali(QStringLiteral("WhatsApp")));
        QVERIFY(!tklWhatsappKanali(QStringLiteral("eposta")));
        QCOMPARE(tklAsciiKucuk(QStringLiteral("İSTANBUL")), QStringLiteral("İstanbul"));
    }

    void tekrarNo_data() {
        QTest::addColumn<QByteArray>("gecmis");
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<QStringList>("alicilar");
        QTest::addColumn<qint64>("beklenen");
        const QByteArray ikiEposta = R"([{"id":1,"kanal":"eposta","alici_adres":"a@x.com","tekrar_no":0},
            {"id":2,"kanal":"eposta","alici_adres":"b@x.com; A@X.com","tekrar_no":"2"},
            {"id":3,"kanal":"eposta","alici_adres":"c@x.com","tekrar_no":7}])";
        // 0 marks a first send, so an empty history does not start at 1.
        QTest::newRow("boş geçmiş") << QByteArray("[]") << "eposta" << QStringList{"a@x.com"} << qint64(0);
        // The result is the highest matching number plus one: records 1 and 2 match with 0 and 2,
        // giving 3. Counting the matches would give 2, and including record 3 would give 8.
        QTest::newRow("0 ve 2 eşleşir") << ikiEposta << "eposta" << QStringList{"a@x.com"} << qint64(3);
        QTest::newRow("harf büyüklüğü farkı eşleşir")
            << ikiEposta << "eposta" << QStringList{" A@x.COM "} << qint64(3);
        QTest::newRow("birden çok alıcı metni")
            << ikiEposta << "eposta" << QStringList{"z@x.com", "c@x.com;"} << qint64(8);
        QTest::newRow("başka kanal eşleşmez")
            << QByteArray(R"([{"id":1,"kanal":"sms","alici_adres":"a@x.com","tekrar_no":4}])") << "eposta"
            << QStringList{"a@x.com"} << qint64(0);
        // Phones are compared by their last ten digits: 905321112233 and 05321112233 both end in
        // 5321112233. The two WhatsApp channels share one history, so the highest is 4 and the
        // result 5. The e-mail record with 9 stays out although its digits match.
        QTest::newRow("WhatsApp: ülke kodu ve baştaki 0 son 10 hanede")
            << QByteArray(R"([{"id":1,"kanal":"whatsapp","alici_adres":"+90 532 111 22 33","tekrar_no":1},
                 {"id":2,"kanal":"whatsapp_link","alici_adres":"0532-111-2233","tekrar_no":4},
                 {"id":3,"kanal":"eposta","alici_adres":"05321112233","tekrar_no":9}])")
            << "whatsapp" << QStringList{"0 (532) 111 22 33"} << qint64(5);
        // Both sides read "yok" but hold no digits. If empty digit strings were compared as equal,
        // the result would be 4.
        QTest::newRow("rakamsız telefon hiçbir şeyle eşleşmez")
            << QByteArray(R"([{"id":1,"kanal":"whatsapp","alici_adres":"yok","tekrar_no":3}])") << "whatsapp"
            << QStringList{"yok"} << qint64(0);
        // The channel whatsapp_x is not a WhatsApp channel, so addresses are compared as text. The
        // address is equal, yet the whatsapp record belongs to another channel and must not raise
        // the number.
        QTest::newRow("WhatsApp kanalı e-posta kipinde sayılmaz")
            << QByteArray(R"([{"id":1,"kanal":"whatsapp","alici_adres":"a@x.com","tekrar_no":3}])")
            << "whatsapp_x" << QStringList{"a@x.com"} << qint64(0);
    }
    void tekrarNo() {
        QFETCH(QByteArray, gecmis);
        QFETCH(QString, kanal);
        QFETCH(QStringList, alicilar);
        QFETCH(qint64, beklenen);
        // The fetched variable gecmis hides the helper of the same name, so the helper is called
        // with its namespace.
        QCOMPARE(tklSonrakiTekrarNo(tst_teklif_gonderim::gecmis(gecmis.constData()), kanal, alicilar),
                 beklenen);
    }

    void kayit_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("tarih");
        // Both dates are present and created_at wins over tarih. The code basarili gets the
        // ordinary label for a sent message.
        QTest::newRow("gönderildi") << QByteArray(R"({"durum":"basarili","created_at":"c","tarih":"t"})")
                                    << "gönderildi"
                                    << ""
                                    << "c";
        // A null hata_mesaji counts as absent, so the text comes from hata, trimmed from " 550 "
        // to "550".
        QTest::newRow("hata yedek anahtarda")
            << QByteArray(R"({"durum":"hata","hata_mesaji":null,"hata":" 550 "})") << "gönderilemedi"
            << "550"
            << "";
        QTest::newRow("kuyrukta") << QByteArray(R"({"durum":"kuyrukta","tarih":"t"})")
                                  << "sırada / sonucu belirsiz"
                                  << ""
                                  << "t";
        // The state hazirlandi is labelled by channel: for a WhatsApp link the message was opened
        // there and still waits for confirmation, while e-mail gets the plain word in the next
        // row.
        QTest::newRow("WhatsApp hazırlandı")
            << QByteArray(R"({"durum":"hazirlandi","kanal":"whatsapp_link"})")
            << "WhatsApp'ta açıldı, onay bekliyor"
            << ""
            << "";
        QTest::newRow("e-posta hazırlandı")
            << QByteArray(R"({"durum":"hazirlandi","kanal":"eposta"})") << "hazırlandı"
            << ""
            << "";
        // An unknown state is shown as its raw code instead of being hidden. With both error keys
        // filled, hata_mesaji wins.
        QTest::newRow("bilinmeyen durum")
            << QByteArray(R"({"durum":"mukerrer","hata_mesaji":"a","hata":"b"})") << "mukerrer"
            << "a"
            << "";
    }
    void kayit() {
        QFETCH(QByteArray, json);
        QFETCH(QString, etiket);
        QFETCH(QString, hata);
        QFETCH(QString, tarih);
        const TeklifGonderimKaydi k = TeklifGonderimKaydi::json(Json::parse(json.toStdString()));
        QCOMPARE(k.durumEtiketi(), etiket);
        QCOMPARE(k.hata, hata);
        QCOMPARE(k.tarih, tarih);
    }

    void linkSonucu_data() {
        QTest::addColumn<QByteArray>("json");
        // The trailing underscore is needed because not is an operator keyword in C++.
        QTest::addColumn<QString>("not_");
        QTest::addColumn<int>("arsivlenen");
        // Of the five ids, 3 and "4" are kept, while 0, -2 and "x" are dropped, which leaves 2.
        // The note still names the zero links, because one of the two numbers is above zero.
        QTest::newRow("iki belge, sıfır bağlantı")
            << QByteArray(R"({"url":" u ","arsiv":{"iptal_link":0,"arsivlenen":[3,"4",0,-2,"x"]}})")
            << "Eski sürümler: 2 belge arşive alındı, 0 bağlantı iptal edildi." << 2;
        // The negative count becomes 0. With nothing archived either, the note is empty and does
        // not announce two zeros.
        QTest::newRow("negatif iptal sıfır sayılır")
            << QByteArray(R"({"arsiv":{"iptal_link":-3}})") << "" << 0;
        // The count is read from text, and an object in place of the id list counts as no ids.
        QTest::newRow("yalnız iptal")
            << QByteArray(R"({"arsiv":{"iptal_link":"2","arsivlenen":{"a":1}}})")
            << "Eski sürümler: 0 belge arşive alındı, 2 bağlantı iptal edildi." << 0;
        QTest::newRow("arsiv nesne değil") << QByteArray(R"({"arsiv":[1]})") << "" << 0;
    }
    void linkSonucu() {
        QFETCH(QByteArray, json);
        QFETCH(QString, not_);
        QFETCH(int, arsivlenen);
        const TeklifLinkSonucu s = TeklifLinkSonucu::json(Json::parse(json.toStdString()));
        QCOMPARE(s.arsivNotu(), not_);
        QCOMPARE(s.arsivlenen.size(), arsivlenen);
    }

    void gonderimVerisi() {
        // Records without a positive id are dropped: b has 0, c is not an object, one history
        // entry has "x" and one link has -1. Decisions need no id, so even the empty one is kept.
        const TeklifGonderimVerisi v = TeklifGonderimVerisi::json(j(R"({
            "arsiv":{"a":{"dosya_id":"3","dosya_adi":" ","ad":"","boyut":" 1200 "},"b":{"id":0},"c":7},
            "gecmis":[{"id":2,"tekrar_no":"1,9"},{"id":"x"}],
            "linkler":[{"link_id":5,"iptal":"evet"},{"id":6,"iptal":"hayır"},{"id":-1}],
            "kararlar":[{"olay":"onaylandi"},{"olay":"red","not":"pahalı","not_metni":null},{}],
            "varsayilan_konu":" Konu ","wa_metin":null})"));
        QCOMPARE(v.arsiv.size(), 1);
        QCOMPARE(v.arsiv[0].id, 3);
        // A name of blanks and an empty ad both count as missing, so the default file name is
        // used.
        QCOMPARE(v.arsiv[0].dosyaAdi, QStringLiteral("belge.pdf"));
        QCOMPARE(v.arsiv[0].boyut, 1200);
        QCOMPARE(v.gecmis.size(), 1);
        // The text "1,9" is cut at the decimal comma, not rounded up to 2.
        QCOMPARE(v.gecmis[0].tekrarNo, 1);
        QCOMPARE(v.linkler.size(), 2);
        QVERIFY(v.linkler[0].iptal);
        QVERIFY(!v.linkler[1].iptal);
        QCOMPARE(v.kararlar.size(), 3);
        // onaylandi is not one of the known event codes, so the label is the code itself.
        QCOMPARE(v.kararlar[0].etiket(), QStringLiteral("onaylandi"));
        QCOMPARE(v.kararlar[1].etiket(), QStringLiteral("Reddetti"));
        QCOMPARE(v.kararlar[1].not_, QStringLiteral("pahalı"));
        QCOMPARE(v.varsayilanKonu, QStringLiteral("Konu"));
        QVERIFY(v.waMetin.isEmpty());
    }

    void kararEtiketi_data() {
        QTest::addColumn<QString>("olay");
        QTest::addColumn<QString>("etiket");
        for (const char *k : {"kabul", "onay", "kabul_edildi"})
            QTest::newRow(k) << k << "Kabul etti";
        for (const char *k : {"ret", "red", "reddedildi"})
            QTest::newRow(k) << k << "Reddetti";
        for (const char *k : {"revizyon_talebi", "revizyon", "revizyon_istedi", "revizyon_istendi"})
            QTest::newRow(k) << k << "Revizyon istedi";
        // Codes are matched with case, so "Kabul" is not recognised and comes back unchanged
        // instead of as "Kabul etti".
        QTest::newRow("Kabul (büyük harf)") << "Kabul"
                                            << "Kabul";
    }
    void kararEtiketi() {
        QFETCH(QString, olay);
        QFETCH(QString, etiket);
        QCOMPARE(TeklifKarar{.olay = olay}.etiket(), etiket);
    }

    void engelSayisi_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("sayi");
        // A positive verdict outranks the list: one blocker is present, yet the count is 0.
        QTest::newRow("gönderilebilir, engele rağmen")
            << QByteArray(R"({"gonderilebilir":true,"bulgular":[{"seviye":"engel","kod":"x"}]})") << 0;
        // onay_gerekli is not counted, so the list gives 0. The negative verdict lifts that to 1,
        // or a refused document would look free of blockers.
        QTest::newRow("gönderilemez, sayılan yok")
            << QByteArray(R"({"gonderilebilir":false,"bulgular":[{"seviye":"engel","kod":"onay_gerekli"}]})")
            << 1;
        QTest::newRow("karar yok, bulgu yok: toplam") << QByteArray(R"({"engel":3})") << 3;
        // When findings are listed they are counted and the total of 5 is ignored. The uyari entry
        // does not block, which leaves 1.
        QTest::newRow("karar yok, bulgular sayılır")
            << QByteArray(
                   R"({"engel":5,"bulgular":[{"seviye":"engel","kod":"x"},{"seviye":"uyari","kod":"y"}]})")
            << 1;
    }
    void engelSayisi() {
        QFETCH(QByteArray, json);
        QFETCH(int, sayi);
        QCOMPARE(TeklifKontrol::json(Json::parse(json.toStdString())).engelSayisi(), sayi);
    }

    void baglantiKapali_data() {
        QTest::addColumn<int>("durum"); // 0 for none
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("kapali");
        // The same code with 409 or without a status is not taken as a closed connection, as the
        // next two rows show: the code alone does not decide.
        QTest::newRow("503") << 503 << "g0f_gerekli" << true;
        QTest::newRow("409") << 409 << "g0f_gerekli" << false;
        QTest::newRow("durumsuz") << 0 << "g0f_gerekli" << false;
        QTest::newRow("başka kod") << 502 << "baska" << false;
    }
    void baglantiKapali() {
        QFETCH(int, durum);
        QFETCH(QString, kod);
        QFETCH(bool, kapali);
        // The double braces around kod make data an object with one key. With a single pair it
        // would become an array of two strings.
        Json govde{{"success", false}, {"data", {{"kod", kod.toStdString()}}}};
        const TeklifHata h =
            TeklifHata::yanittan(durum ? std::optional<int>(durum) : std::nullopt, govde, true);
        QCOMPARE(h.baglantiKapali(), kapali);
    }

    // What a list row shows: (kind, the record) → colour, title, subtitle.
    void satirlar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QByteArray>("kayit");
        QTest::addColumn<uint>("renk");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        // Colours are 0xAARRGGBB values, fully opaque, kept as uint so that a row can be compared
        // without a colour type.
        const uint yesil = 0xFF15803D, gri = 0xFF94A3B8, kirmizi = 0xFFDC2626, amber = 0xFFD97706,
                   arduvaz = 0xFF64748B;
        // Sizes round up to whole KB: 1 byte shows 1 KB, 1024 stays 1 KB and 1025 becomes 2 KB.
        // The dash stands for the missing date.
        QTest::newRow("arşiv 1 bayt")
            << "arsiv" << QByteArray(R"({"id":1,"boyut_bayt":1,"dosya_adi":"a.pdf"})") << uint(kirmizi)
            << "a.pdf"
            << "1 KB · —";
        QTest::newRow("arşiv 1024 bayt, R2")
            << "arsiv" << QByteArray(R"({"id":1,"revizyon":2,"boyut_bayt":1024,"durum":"gonderildi"})")
            << uint(kirmizi) << "belge.pdf"
            << "R2 · gonderildi · 1 KB · —";
        QTest::newRow("arşiv 1025 bayt")
            << "arsiv" << QByteArray(R"({"id":1,"boyut_bayt":1025})") << uint(kirmizi) << "belge.pdf"
            << "2 KB · —";
        // A size of 0 is left out instead of being shown as 0 KB, and so is its separator.
        QTest::newRow("arşiv boş") << "arsiv"
                                   << QByteArray(
                                          R"({"id":1,"boyut_bayt":0,"created_at":"2026-03-05 14:07:00"})")
                                   << uint(kirmizi) << "belge.pdf"
                                   << "05.03.2026 14:07";
        // A link without an end date does not expire: it is active and its end is shown as a dash.
        QTest::newRow("bağlantı süresiz")
            << "link" << QByteArray(R"({"id":4,"goruntuleme_sayisi":3,"indirme_sayisi":1})") << uint(yesil)
            << "#4 · Aktif"
            << "Son: — · 3 görüntüleme · 1 indirme";
        // Cancellation wins over the date: the link would run until 2030 but is shown as cancelled
        // and grey.
        QTest::newRow("bağlantı iptal")
            << "link" << QByteArray(R"({"id":5,"revizyon":1,"iptal":true,"gecerlilik_bitis":"2030-01-01"})")
            << uint(gri) << "#5 · R1 · İptal"
            << "Son: 01.01.2030 · 0 görüntüleme · 0 indirme";
        // The end on 1 June lies before the test's clock of 10 June 2026. The last view is added
        // to the subtitle because the record has one.
        QTest::newRow("bağlantı süresi dolmuş")
            << "link"
            << QByteArray(
                   R"({"id":6,"gecerlilik_bitis":"2026-06-01 09:00:00","son_goruntuleme_at":"2026-05-30 10:00:00"})")
            << uint(gri) << "#6 · Süresi doldu"
            << "Son: 01.06.2026 · 0 görüntüleme · 0 indirme · son bakış 30.05.2026 10:00";
        // The sending time wins over the creation time, 10:00 against 09:00, and the addresses are
        // joined again with a comma.
        QTest::newRow("gönderildi")
            << "gecmis"
            << QByteArray(
                   R"({"id":1,"kanal":"eposta","alici_ad":"Firma","alici_adres":"a@x.com; b@x.com","durum":"gonderildi","gonderildi_at":"2026-06-01 10:00:00","created_at":"2026-06-01 09:00:00"})")
            << uint(yesil) << "Firma · a@x.com, b@x.com"
            << "gönderildi · 01.06.2026 10:00";
        QTest::newRow("kuyrukta")
            << "gecmis"
            << QByteArray(
                   R"({"id":2,"kanal":"eposta","alici_adres":"a@x.com","durum":"kuyrukta","tekrar_no":2})")
            << uint(arduvaz) << "a@x.com"
            << "sırada / sonucu belirsiz · — · tekrar 2";
        // The state is the same as in the row above, but an error text turns the row red and is
        // added at the end.
        QTest::newRow("kuyrukta, hatalı")
            << "gecmis"
            << QByteArray(
                   R"({"id":3,"kanal":"eposta","alici_adres":"a@x.com","durum":"kuyrukta","hata_mesaji":"550"})")
            << uint(kirmizi) << "a@x.com"
            << "sırada / sonucu belirsiz · — · 550";
        QTest::newRow("WhatsApp hazırlandı")
            << "gecmis"
            << QByteArray(R"({"id":4,"kanal":"whatsapp_link","alici_adres":"0532","durum":"hazirlandi"})")
            << uint(amber) << "0532"
            << "WhatsApp'ta açıldı, onay bekliyor · —";
        QTest::newRow("kabul")
            << "karar"
            << QByteArray(
                   R"({"olay":"kabul_edildi","imza_ad":"Ayşe","imza_unvan":"Müdür","created_at":"2026-06-01 10:00:00"})")
            << uint(yesil) << "Kabul etti — Ayşe (Müdür)"
            << "01.06.2026 10:00";
        QTest::newRow("ret, not") << "karar" << QByteArray(R"({"olay":"ret","not_metni":"Pahalı"})")
                                  << uint(amber) << "Reddetti"
                                  << "— · Pahalı";
        // This finding has the level engel, but the row is amber and says it does not block, in
        // line with the gate, which does not count it.
        QTest::newRow("iletişim yok, engel")
            << "bulgu" << QByteArray(R"({"seviye":"engel","kod":"iletisim_yok","mesaj":"E-posta yok"})")
            << uint(amber) << "E-posta yok (Gönderimi engellemez: alıcıyı formda girin.)"
            << "";
        QTest::newRow("engel") << "bulgu" << QByteArray(R"({"seviye":"engel","mesaj":"Kalem yok"})")
                               << uint(kirmizi) << "Kalem yok"
                               << "";
        // A level the list does not know falls back to the blue information colour.
        QTest::newRow("bilgi") << "bulgu" << QByteArray(R"({"seviye":"x","mesaj":"Banka"})")
                               << uint(0xFF2563EB) << "Banka"
                               << "";
    }
    void satirlar() {
        QFETCH(QString, tur);
        QFETCH(QByteArray, kayit);
        const Json v = Json::parse(kayit.toStdString());
        // A fixed clock keeps the link rows from changing with the day the test runs. It has to
        // stay after 1 June 2026 and before 2030 for the expected states to hold.
        const QDateTime simdi(QDate(2026, 6, 10), QTime(12, 0));
        TklSatirGorunumu g;
        if (tur == u"arsiv")
            g = tklArsivSatiri(TeklifArsivDosyasi::json(v));
        else if (tur == u"link")
            g = tklLinkSatiri(TeklifLink::json(v), simdi);
        else if (tur == u"gecmis")
            g = tklGecmisSatiri(TeklifGonderimKaydi::json(v));
        else if (tur == u"karar")
            g = tklKararSatiri(TeklifKarar::json(v));
        else
            g = tklBulguSatiri({.seviye = QString::fromStdString(v.value("seviye", "")),
                                .kod = QString::fromStdString(v.value("kod", "")),
                                .mesaj = QString::fromStdString(v.value("mesaj", ""))});
        // QTEST fetches the expected value by column name, which is why these three columns have
        // no QFETCH above. The cast gives the value the column's type, uint.
        QTEST(uint(g.renk), "renk");
        QTEST(g.baslik, "baslik");
        QTEST(g.altBaslik, "alt");
    }
};

} // namespace tst_teklif_gonderim

#include "tests/destek/test_kaydi.h"
// The guiless main starts without a GUI application, which is enough because the rows are plain
// values and no widget is made. The class is named with its namespace, since this line stands
// outside it.
QTEST_GUILESS_MAIN(tst_teklif_gonderim::TstTeklifGonderim)
#include "tst_teklif_gonderim.moc"
