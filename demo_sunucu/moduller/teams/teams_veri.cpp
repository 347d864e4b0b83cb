/*
 * Generates a team workspace in memory and answers queries on it. hazirla runs its filling once,
 * drawing names, texts, times and roles from one seeded generator, and every message it makes goes
 * through one local helper. The other Teams methods look up or open conversations, append messages
 * and count unread ones in the same maps, while mesajJson turns a stored message into its reply
 * record. Ids come from the running counters in Teams, so message ids rise across the whole
 * workspace, and unread counting depends on that order.
 */
#include "demo_sunucu/moduller/teams/teams_veri.h"

#include "demo_sunucu/demo_saat.h"

#include <random>

namespace tarvix::demo::teams {

namespace {

// hazirla indexes this table with i up to 29 and with i % 30, so it must keep at least 30 entries.
// The surnames and sentences are drawn with zar(20) and need 20 each; a shorter table would be
// read past its end.
const char16_t *const kAdlar[] = {
    u"Ayşe",  u"Mehmet", u"Zeynep", u"Mustafa", u"Elif", u"Ahmet",  u"Fatma", u"Emre",   u"Selin", u"Burak",
    u"Merve", u"Can",    u"Deniz",  u"Hakan",   u"İrem", u"Oğuz",   u"Gül",   u"Serkan", u"Ebru",  u"Tolga",
    u"Büşra", u"Kerem",  u"Derya",  u"Onur",    u"Şule", u"Volkan", u"Aslı",  u"Cem",    u"Pınar", u"Uğur"};
const char16_t *const kSoyadlar[] = {u"Yılmaz",  u"Kaya",    u"Demir",  u"Şahin",  u"Çelik",
                                     u"Yıldız",  u"Aydın",   u"Öztürk", u"Arslan", u"Doğan",
                                     u"Kılıç",   u"Aslan",   u"Çetin",  u"Koç",    u"Kurt",
                                     u"Özdemir", u"Erdoğan", u"Polat",  u"Şimşek", u"Güneş"};
const char16_t *const kCumleler[] = {u"Günaydın, bugünkü sevkiyat listesi hazır mı?",
                                     u"Evet, öğleden sonra depoya iniyorum.",
                                     u"Trendyol siparişlerinde iade oranı bu hafta arttı.",
                                     u"Faturaları akşama kadar keserim.",
                                     u"Müşteri yarın için teklif istedi, fiyatları kontrol eder misin?",
                                     u"Toplantıyı 15:00'e alabilir miyiz?",
                                     u"Kargo firmasıyla görüştüm, etiketler yarın gelecek.",
                                     u"Stokta 12 adet kaldı, sipariş verelim.",
                                     u"Teşekkürler 👍",
                                     u"Tamamdır, hallediyorum.",
                                     u"Raporu ekte gönderiyorum.",
                                     u"Kasa kapanışında 40 TL fark var, bakabilir misin?",
                                     u"Yeni kampanya görselleri onay bekliyor.",
                                     u"Bu akşam sistem güncellemesi yapılacak.",
                                     u"Hepsiburada entegrasyonunda hata alıyorum.",
                                     u"Pazartesi izinliyim, yerime Elif bakacak.",
                                     u"Müşteri ödemeyi havale ile yaptı.",
                                     u"Depo sayımı cuma günü başlıyor.",
                                     u"Ürün açıklamalarını güncelledim.",
                                     u"Harika, ellerine sağlık!"};
// "online" stands twice so that two of the five equally likely draws give it. The literal 5 in
// hazirla has to follow the length of this table.
const char16_t *const kDurumlar[] = {u"online", u"online", u"busy", u"working", u"offline"};

QString s(const char16_t *metin) {
    return QString::fromUtf16(metin);
}

} // namespace

// Returns null for an unknown id, so callers must test the result. The pointer leads into the map
// itself: changes through it are kept, and it must not outlive the entry.
Sohbet *Teams::sohbet(qint64 id) {
    auto it = sohbetler.find(id);
    return it == sohbetler.end() ? nullptr : &*it;
}

// Appends without checking that gonderen belongs to the conversation; that is up to the caller.
// The reference returned is to the stored copy, so fields set through it, such as an attachment,
// stay with the message. Use it before the next append to the same list, which may move the
// elements.
Mesaj &Teams::yaz(Sohbet &so, qint64 gonderen, QString govde, std::optional<qint64> yanit) {
    Mesaj m;
    m.id = ++sonMesaj;
    m.sohbet = so.id;
    m.gonderen = gonderen;
    m.govde = std::move(govde);
    m.zaman = demoSimdi();
    m.yanit = yanit;
    so.mesajlar.append(m);
    // The writer has read up to what they wrote.
    so.okunan[gonderen] = m.id;
    return so.mesajlar.last();
}

// Finds the pair in either order by scanning all conversations, and otherwise stores a new one
// without messages. When a equals b, both contains tests are met by any direct conversation of
// that member, so the size test is needed: dogrudan(1, 1) must not return the one holding 1 and
// 5001.
Sohbet &Teams::dogrudan(qint64 a, qint64 b) {
    for (Sohbet &so : sohbetler)
        if (so.tur == QLatin1String("direct") && so.uyeler.contains(a) && so.uyeler.contains(b) &&
            (a != b || so.uyeler.size() == 1))
            return so;
    Sohbet so;
    so.id = ++sonSohbet;
    so.tur = QStringLiteral("direct");
    so.uyeler = a == b ? QList<qint64>{a} : QList<qint64>{a, b};
    return sohbetler.insert(so.id, so).value();
}

// Walks back from the newest message and stops at the first id not above the read mark, which is
// right only while ids rise within the list. Own messages are passed over. With ids 10 to 13, a
// mark of 11 and message 12 written by uye, the result is 1. A member without a mark gets 0, below
// the first id handed out, so everything by others counts.
qint64 Teams::okunmamis(const Sohbet &so, qint64 uye) const {
    const qint64 okunan = so.okunan.value(uye, 0);
    qint64 n = 0;
    for (auto it = so.mesajlar.crbegin(); it != so.mesajlar.crend() && it->id > okunan; ++it)
        if (it->gonderen != uye)
            ++n;
    return n;
}

qint64 Teams::toplamOkunmamis(qint64 uye) const {
    qint64 n = 0;
    for (const Sohbet &so : sohbetler)
        if (so.uyeler.contains(uye))
            n += okunmamis(so, uye);
    return n;
}

// Later calls return at once and ignore their argument, so mesajSayisi has to be set before the
// first one. The order of the draws is part of the data: one zar call added, removed or moved
// changes everything generated after it.
void Teams::hazirla(const Json &kullanicilar) {
    if (hazir)
        return;
    hazir = true;
    std::mt19937 r(42);
    // Gives 0 to n - 1. An n below 1 is treated as 1 and yields 0, yet still uses up a draw. The
    // standard fixes the output of mt19937 for a given seed, and a plain remainder keeps that,
    // whereas the standard distributions may differ between libraries.
    auto zar = [&r](int n) {
        return int(r() % unsigned(std::max(1, n)));
    };
    const QDateTime simdi = demoSimdi();
    if (kullanicilar.is_array())
        for (const Json &k : kullanicilar) {
            // An entry without company_id counts as company 1.
            if (!k.is_object() || k.value("company_id", 1) != 1)
                continue;
            Uye u;
            u.id = k.value("id", 0);
            const QString ad = QString::fromStdString(k.value("name", std::string()));
            // The name is cut at the first space: "Ali Can Kaya" gives ad "Ali" and soyad "Can
            // Kaya". A single word leaves soyad empty, which tamAd trims.
            u.ad = ad.section(QLatin1Char(' '), 0, 0);
            u.soyad = ad.section(QLatin1Char(' '), 1);
            u.eposta = QString::fromStdString(k.value("email", std::string()));
            u.durum = s(kDurumlar[zar(5)]);
            // The status draw above has already been taken, so even an entry dropped here shifts
            // the later data. Id 0 must stay out of the map because it means "nobody" further
            // down.
            if (u.id > 0)
                uyeler.insert(u.id, u);
        }
    QList<qint64> meslektaslar;
    for (int i = 0; i < 30; ++i) {
        Uye u;
        u.id = 5001 + i;
        u.ad = s(kAdlar[i]);
        u.soyad = s(kSoyadlar[zar(20)]);
        u.eposta = QStringLiteral("%1.%2@anadolugida.local").arg(u.id).arg(i);
        u.durum = s(kDurumlar[zar(5)]);
        uyeler.insert(u.id, u);
        meslektaslar << u.id;
    }
    // The large set: a thousand colleagues in all, for the panel's long people tab. They take no
    // draw of the generator, so the rest of the data stays as it is.
    for (int i = 0; mesajSayisi > 0 && uyeler.size() < 1001; ++i) {
        Uye u;
        u.id = 6001 + i;
        u.ad = s(kAdlar[i % 30]);
        // The surname moves on after each full round of first names: i = 31 gives kAdlar[1] and
        // kSoyadlar[1]. That makes 600 different pairs before i = 600 starts again with the first.
        u.soyad = s(kSoyadlar[(i / 30) % 20]);
        u.eposta = QStringLiteral("%1.%2@anadolugida.local").arg(u.id).arg(i);
        u.durum = s(kDurumlar[i % 5]);
        uyeler.insert(u.id, u);
    }
    const qint64 sahip = 1;
    // The company's demo project manager and plain member, when the user list has them: they sign
    // in to try the role rules of projects and meetings from the other side.
    const qint64 yonetici = uyeler.contains(kProjeYoneticisi) ? kProjeYoneticisi : 0;
    const qint64 uye = uyeler.contains(kEkipUyesi) ? kEkipUyesi : 0;
    // Skips id 0, so yonetici and uye can be passed even when they are absent, and skips an id
    // already in the list.
    auto ekle = [](QList<qint64> &liste, qint64 id) {
        if (id && !liste.contains(id))
            liste << id;
    };
    // Needs at least one member in so, since a sender is picked from the list with at(), and needs
    // the conversation stored in the map, as messages added to a local copy would be lost.
    auto mesajlarUret = [&](Sohbet &so, int adet) {
        QDateTime zaman = simdi.addDays(-60);
        // Average gap in seconds that spreads adet messages over 60 days. For 20 messages it is
        // 259200, three days, and each real gap falls between half of that and just under one and
        // a half times it.
        const qint64 adim = 60LL * 24 * 3600 / std::max(1, adet);
        for (int i = 0; i < adet; ++i) {
            zaman = zaman.addSecs(adim / 2 + zar(int(adim)));
            // The random gaps can add up to more than 60 days. Messages past the limit are set
            // back by 30 seconds for each one still to come: of 20, number 18 lands 180 seconds
            // before now and number 19 lands 150.
            if (zaman > simdi.addSecs(-120))
                zaman = simdi.addSecs(-120 - (adet - i) * 30);
            Mesaj m;
            m.id = ++sonMesaj;
            m.sohbet = so.id;
            m.gonderen = so.uyeler.at(zar(int(so.uyeler.size())));
            m.govde = s(kCumleler[zar(20)]);
            m.zaman = zaman;
            // m is not in the list yet, so the reply goes to one of the three messages before it.
            // The i > 3 test keeps the index from going negative and, standing first, saves the
            // draw for the opening messages.
            if (i > 3 && zar(8) == 0)
                m.yanit = so.mesajlar.at(so.mesajlar.size() - 1 - zar(3)).id;
            // The id 40 back may belong to another conversation, as ids are shared by all of them.
            // Message 100 points to 60, message 25 to 1.
            if (zar(25) == 0)
                m.iletilen = std::max<qint64>(1, m.id - 40);
            if (zar(20) == 0)
                m.duzenlendi = zaman.addSecs(90);
            if (zar(30) == 0)
                m.sabitlendi = zaman.addSecs(300);
            if (zar(18) == 0) {
                const bool resim = zar(2) == 0;
                m.ekResim = resim;
                m.ekAdi = resim ? QStringLiteral("foto_%1.png").arg(m.id)
                                : (zar(2) ? QStringLiteral("rapor_%1.pdf").arg(m.id)
                                          : QStringLiteral("liste_%1.xlsx").arg(m.id));
                m.ekTuru =
                    resim ? QStringLiteral("image/png")
                    : m.ekAdi.endsWith(QLatin1String(".pdf"))
                        ? QStringLiteral("application/pdf")
                        : QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
                m.ekYolu = QStringLiteral("/teams-ek/%1/%2").arg(m.id).arg(m.ekAdi);
                m.ekBoyu = 2000 + zar(900000);
                // A third of the attachments come without text, so an empty body is a normal case
                // for readers of this data.
                if (zar(3) == 0)
                    m.govde.clear();
            }
            so.mesajlar.append(m);
        }
        // The colleagues have read to the end; the demo users have a few left unread here and there.
        for (qint64 u : so.uyeler)
            so.okunan[u] = so.mesajlar.isEmpty() ? 0 : so.mesajlar.last().id;
        // Puts the mark on one of the last three messages, which leaves at most two after it.
        // Fewer count as unread when the reader wrote some of them.
        for (const qint64 okuyucu : {sahip, yonetici, uye})
            if (okuyucu && so.uyeler.contains(okuyucu) && so.mesajlar.size() > 3 && zar(3) == 0)
                so.okunan[okuyucu] = so.mesajlar.at(so.mesajlar.size() - 1 - zar(3)).id;
    };
    // 40 direct conversations of the owner: the colleagues, the two demo users and the first of
    // the company's other users.
    QList<qint64> kisiler = meslektaslar;
    ekle(kisiler, yonetici);
    ekle(kisiler, uye);
    for (auto it = uyeler.cbegin(); it != uyeler.cend() && kisiler.size() < 40; ++it)
        if (it.key() != sahip && !kisiler.contains(it.key()))
            kisiler << it.key();
    for (int i = 0; i < kisiler.size(); ++i) {
        Sohbet &so = dogrudan(sahip, kisiler.at(i));
        mesajlarUret(so, i == 0 && mesajSayisi > 0 ? mesajSayisi : 20 + zar(380));
    }
    const char16_t *const kGruplar[] = {
        u"Satış Ekibi", u"Depo & Sevkiyat",    u"Muhasebe",     u"Pazaryeri Operasyon", u"Yönetim",
        u"Kampanyalar", u"Müşteri Hizmetleri", u"Kafe Vardiya", u"E-Ticaret",           u"Genel Duyurular"};
    for (const char16_t *ad : kGruplar) {
        Sohbet so;
        so.id = ++sonSohbet;
        so.tur = QStringLiteral("group");
        so.baslik = s(ad);
        so.uyeler << sahip;
        // The limit is drawn again on each pass, giving 6 to 15 tries. A colleague already in the
        // group is skipped, so the group can end up smaller.
        for (int i = 0; i < 6 + zar(10); ++i)
            if (const qint64 u = meslektaslar.at(zar(30)); !so.uyeler.contains(u))
                so.uyeler << u;
        // Membership follows the conversation id. When the direct conversations took 1 to 40, the
        // groups are 41 to 50: yonetici joins 42, 45 and 48, uye the even ones.
        if (sonSohbet % 3 == 0)
            ekle(so.uyeler, yonetici);
        if (sonSohbet % 2 == 0)
            ekle(so.uyeler, uye);
        // insert stores a copy, so the messages must go to the element it returns; the local so
        // serves only for its id from here on.
        Sohbet &eklenen = sohbetler.insert(so.id, so).value();
        mesajlarUret(eklenen, 20 + zar(200));
    }
    const char16_t *const kProjeler[] = {u"Yeni Depo Açılışı", u"Web Sitesi Yenileme",
                                         u"Yılsonu Sayımı",    u"Kafe Menü Değişikliği",
                                         u"Kargo Anlaşması",   u"Bayram Kampanyası"};
    const char16_t *const kBolumler[] = {u"Genel", u"Planlama", u"Uygulama"};
    for (int p = 0; p < 6; ++p) {
        Proje pr;
        pr.id = ++sonProje;
        pr.ad = s(kProjeler[p]);
        if (p % 2 == 0)
            pr.erp = 300 + p;
        pr.roller.insert(p == 3 ? meslektaslar.first() : sahip, QStringLiteral("manager"));
        // Matters for p == 3 alone, where the owner becomes a plain member of a project led by the
        // first colleague. Elsewhere it writes the same value again.
        pr.roller.insert(sahip, p == 3 ? QStringLiteral("member") : QStringLiteral("manager"));
        for (int i = 0; i < 4 + zar(5); ++i)
            pr.roller.insert(meslektaslar.at(zar(30)), QStringLiteral("member"));
        // The project manager leads two projects and works in three others; the plain member works in three.
        if (yonetici && p != 3)
            pr.roller.insert(yonetici,
                             p == 1 || p == 4 ? QStringLiteral("manager") : QStringLiteral("member"));
        if (uye && p < 3)
            pr.roller.insert(uye, QStringLiteral("member"));
        for (int b = 0; b < 3; ++b) {
            Sohbet so;
            so.id = ++sonSohbet;
            so.tur = QStringLiteral("section");
            so.baslik = pr.ad + QStringLiteral(" · ") + s(kBolumler[b]);
            // Copies the members as they are now, so all roles have to be set before the sections
            // are made.
            so.uyeler = pr.roller.keys();
            Sohbet &eklenen = sohbetler.insert(so.id, so).value();
            mesajlarUret(eklenen, 20 + zar(120));
            // Section ids and keys start at 1 in each project and identify a section only together
            // with it; the conversation id is unique.
            pr.bolumler << Bolum{b + 1, QStringLiteral("b%1").arg(b + 1), s(kBolumler[b]), so.id};
        }
        projeler.insert(pr.id, pr);
    }
    for (int i = 0; i < 15; ++i) {
        Toplanti t;
        t.id = ++sonToplanti;
        t.baslik = QStringLiteral("Haftalık değerlendirme %1").arg(i + 1);
        t.aciklama = QStringLiteral("Gündem: satışlar, stok ve kargo.");
        // Days from today: i = 0 to 4 gives -3 to -15 in steps of three, 5 to 7 gives today, and 8
        // to 14 gives 2 to 14 in steps of two. Past, current and coming meetings are thus all
        // present.
        const int gun = i < 5 ? -(i + 1) * 3 : (i < 8 ? 0 : (i - 7) * 2);
        t.baslangic = QDateTime(simdi.date().addDays(gun), QTime(9 + i % 8, i % 2 ? 30 : 0));
        t.bitis = t.baslangic.addSecs(3600);
        t.duzenleyen = i % 4 == 0 ? meslektaslar.at(i) : sahip;
        t.baglanti = i % 3 == 0 ? QStringLiteral("https://toplanti.ornek.com/%1").arg(t.id) : QString();
        t.iptal = i == 12;
        // Meetings i = 1, 6 and 11 go to projects 2, 1 and 6, which exist because the six projects
        // were made first.
        if (i % 5 == 1)
            t.proje = 1 + i % 6;
        t.katilimcilar.insert(t.duzenleyen, QStringLiteral("accepted"));
        t.katilimcilar.insert(sahip, i % 3 == 0 ? QStringLiteral("invited") : QStringLiteral("accepted"));
        // The project manager takes over one of today's meetings, and the earlier organiser
        // remains a participant.
        if (yonetici && i == 6) {
            t.duzenleyen = yonetici;
            t.katilimcilar.insert(yonetici, QStringLiteral("accepted"));
        }
        if (uye && i % 4 == 1)
            t.katilimcilar.insert(uye, QStringLiteral("invited"));
        for (int k = 0; k < 3 + zar(5); ++k)
            t.katilimcilar.insert(meslektaslar.at(zar(30)),
                                  zar(4) == 0 ? QStringLiteral("declined") : QStringLiteral("accepted"));
        Sohbet so;
        so.id = ++sonSohbet;
        so.tur = QStringLiteral("meeting");
        so.baslik = t.baslik;
        so.uyeler = t.katilimcilar.keys();
        Sohbet &eklenen = sohbetler.insert(so.id, so).value();
        mesajlarUret(eklenen, 20 + zar(40));
        t.sohbet = so.id;
        toplantilar.insert(t.id, t);
    }
    // The large set: one project of 200 members, 20 sections and 50 upcoming meetings, and one
    // of the owner and four colleagues beside it, both after everything else so the rest stays.
    if (mesajSayisi > 0) {
        QList<qint64> kalabalik;
        // Takes the lowest 199 ids other than the owner, who is added to the roles separately and
        // makes 200.
        for (auto it = uyeler.cbegin(); it != uyeler.cend() && kalabalik.size() < 199; ++it)
            if (it.key() != sahip)
                kalabalik << it.key();
        for (int p = 0; p < 2; ++p) {
            Proje pr;
            pr.id = ++sonProje;
            pr.ad = p == 0 ? QStringLiteral("Bölge Yaygınlaştırma") : QStringLiteral("Küçük Ekip");
            pr.roller.insert(sahip, QStringLiteral("manager"));
            const QList<qint64> ekip = p == 0 ? kalabalik : meslektaslar.mid(0, 4);
            // Every 25th member is a manager: eight in the large project besides the owner, and
            // the first colleague in the small one.
            for (int i = 0; i < ekip.size(); ++i)
                pr.roller.insert(ekip.at(i),
                                 i % 25 == 0 ? QStringLiteral("manager") : QStringLiteral("member"));
            for (int b = 0; b < (p == 0 ? 20 : 3); ++b) {
                Sohbet so;
                so.id = ++sonSohbet;
                so.tur = QStringLiteral("section");
                so.baslik = pr.ad + QStringLiteral(" · Bölüm %1").arg(b + 1);
                so.uyeler = pr.roller.keys();
                Sohbet &eklenen = sohbetler.insert(so.id, so).value();
                mesajlarUret(eklenen, 5);
                pr.bolumler << Bolum{b + 1, QStringLiteral("b%1").arg(b + 1),
                                     QStringLiteral("Bölüm %1").arg(b + 1), so.id};
            }
            for (int i = 0; i < (p == 0 ? 50 : 2); ++i) {
                Toplanti m;
                m.id = ++sonToplanti;
                m.baslik = QStringLiteral("%1 toplantısı %2").arg(pr.ad).arg(i + 1);
                m.baslangic = QDateTime(simdi.date().addDays(1 + i), QTime(10, 0));
                m.bitis = m.baslangic.addSecs(3600);
                m.duzenleyen = sahip;
                m.proje = pr.id;
                m.katilimcilar.insert(sahip, QStringLiteral("accepted"));
                Sohbet so;
                so.id = ++sonSohbet;
                so.tur = QStringLiteral("meeting");
                so.baslik = m.baslik;
                so.uyeler = m.katilimcilar.keys();
                // These conversations get no messages, so storing the finished copy is enough and
                // no reference is needed.
                sohbetler.insert(so.id, so);
                m.sohbet = so.id;
                toplantilar.insert(m.id, m);
            }
            projeler.insert(pr.id, pr);
        }
    }
    // With direct conversations numbered 1 to 40, firstKey() + 40 is 41, the first group.
    favoriler[sahip] = {{QStringLiteral("user"), meslektaslar.at(0)},
                        {QStringLiteral("group"), sohbetler.firstKey() + 40},
                        {QStringLiteral("project"), 1}};
}

// Optional parts are left out of the record instead of being sent as null, so readers must test
// for the key. The workspace is passed in only to look up the message replied to.
Json mesajJson(const Teams &t, const Mesaj &m) {
    auto zaman = [](const QDateTime &z) {
        return z.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    };
    Json j{{"id", m.id},
           {"conversation_id", m.sohbet},
           {"sender_id", m.gonderen},
           {"body", m.govde.toStdString()},
           {"created_at", zaman(m.zaman)}};
    // The path decides whether there is an attachment; a message with a name but no path is sent
    // without any attachment field.
    if (!m.ekYolu.isEmpty()) {
        j["attachment_path"] = m.ekYolu.toStdString();
        j["attachment_name"] = m.ekAdi.toStdString();
        j["attachment_mime"] = m.ekTuru.toStdString();
        j["attachment_size"] = m.ekBoyu;
        j["attachment_is_image"] = m.ekResim ? 1 : 0;
    }
    if (m.yanit) {
        j["reply_to_id"] = *m.yanit;
        // Searches the whole conversation for each reply, so the cost grows with its length. A
        // reply is looked up only within the message's own conversation.
        const Mesaj *asil = nullptr;
        auto so = t.sohbetler.constFind(m.sohbet);
        if (so != t.sohbetler.constEnd())
            for (const Mesaj &x : so->mesajlar)
                if (x.id == *m.yanit)
                    asil = &x;
        if (asil) {
            j["reply_sender_id"] = asil->gonderen;
            j["reply_body"] = asil->govde.toStdString();
            if (!asil->ekAdi.isEmpty())
                j["reply_attachment_name"] = asil->ekAdi.toStdString();
        } else {
            // Reached when the conversation or the original message is not found; reply_to_id is
            // still sent beside the flag.
            j["reply_deleted"] = true;
        }
    }
    // The forwarded id is passed on without a lookup, so it may name a message that is not there.
    if (m.iletilen)
        j["forwarded_from_id"] = *m.iletilen;
    if (m.sabitlendi)
        j["pinned_at"] = zaman(*m.sabitlendi);
    if (m.duzenlendi)
        j["edited_at"] = zaman(*m.duzenlendi);
    return j;
}

} // namespace tarvix::demo::teams
