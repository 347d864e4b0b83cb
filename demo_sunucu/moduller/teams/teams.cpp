// The team workspace under "/teams/…": the signed-in member's bootstrap, search, the messages of
// each conversation paged by 50 with "before_id", writes (messages, files, edits, pins,
// forwards, reports, groups, direct conversations, projects, meetings), read marks and typing,
// and the unread count. A server's rules hold: only a project's managers rename, relink,
// archive, change roles and remove others (a member leaves by removing themselves); only a
// meeting's organizer changes, invites to and cancels it, while every participant keeps its
// notes and answers for themselves; an end follows its start; a cancelled meeting takes no
// write and is gone for its members (out of their lists and projects, its detail 404). Creates are carried
// out once per "X-Istek-Kimligi". POST
// "/_demo/teams/yaz" {conversation_id, user_id, body} and "/_demo/teams/yaziyor"
// {conversation_id, user_id} make a colleague write or type.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/moduller.h"
#include "demo_sunucu/moduller/teams/teams_veri.h"

#include <QBuffer>
#include <QImage>

#include <memory>

namespace tarvix::demo::teams {

namespace {

// Serves the team workspace from one Teams object that the routes share and change in place. A
// signed-in request goes through a wrapper that prepares that object and hands the handler the
// caller's id; the handler finds the conversation, project or meeting, tests the caller's right to
// it, checks the fields, and only then writes. Replies are built from the stored entries by the
// JSON helpers at the top. Projects and meetings own conversations of their own, so their member
// lists and the conversations' lists are filled together on creation. Creates run their checks
// first and take new ids inside the once-per-id step.
const TekrarKurali kIstekler{.belge = QStringLiteral("teams/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// The text carries neither a zone nor fractions of a second, for example "2030-01-05 14:07:00". An
// invalid time becomes an empty string, and an optional time has to be tested before it is
// dereferenced for this call.
std::string z(const QDateTime &zaman) {
    return zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// Takes an id sent as a number or as text, so 42 and "42" both give 42. Null, a fraction, a
// boolean or text that is not a whole number gives 0, which the callers treat as no usable id.
qint64 sayi(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

// Entries that are not positive ids are dropped without an error, and a value that is not an array
// gives an empty list. Duplicates stay: [3, "3", 0, "x"] gives 3, 3, so code that needs each id
// once has to test before it inserts.
QList<qint64> idler(const Json &v) {
    QList<qint64> l;
    if (v.is_array())
        for (const Json &x : v)
            if (const qint64 id = sayi(x); id > 0)
                l << id;
    return l;
}

// A missing, null or non-string field becomes an empty string, so one isEmpty() test after
// trimming covers a field that was left out, has the wrong type or is blank.
QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

Json uyeJson(const Uye &u) {
    return Json{{"id", u.id},
                {"first_name", u.ad.toStdString()},
                {"last_name", u.soyad.toStdString()},
                {"email", u.eposta.toStdString()},
                {"status", u.durum.toStdString()}};
}

// Holds the one Teams state behind the routes. The route lambdas share it through a shared_ptr,
// and sunucu has to be set before the first hazir() call, which reads the settings and the user
// document through it.
struct Durum {
    Teams t;
    DemoSunucu *sunucu = nullptr;

    // Runs at the start of a request. The message count is set before hazirla, so that hazirla
    // works with the current setting; handlers should reach the state through here rather than use
    // t directly.
    Teams &hazir() {
        t.mesajSayisi = sunucu->ayarlar().teamsMesajSayisi;
        t.hazirla(sunucu->veri().belge(QStringLiteral("kullanicilar")));
        return t;
    }
};

// The caller has to be in p.roller already, otherwise my_role comes out empty. The ERP name is an
// empty string when there is no link, while the detail leaves its ERP keys out in that case.
Json projeOzeti(const Teams &t, const Proje &p, qint64 uye) {
    qint64 okunmamis = 0;
    // A project has no unread count of its own: it is the sum over the conversations of its
    // sections, so sections with 2, 0 and 3 unread give 5. A section whose conversation is not
    // found adds nothing.
    for (const Bolum &b : p.bolumler)
        if (auto so = t.sohbetler.constFind(b.sohbet); so != t.sohbetler.constEnd())
            okunmamis += t.okunmamis(*so, uye);
    return Json{
        {"id", p.id},
        {"name", p.ad.toStdString()},
        {"my_role", p.roller.value(uye).toStdString()},
        {"erp_project_name", p.erp ? QStringLiteral("ERP-%1").arg(*p.erp).toStdString() : std::string()},
        {"member_count", p.roller.size()},
        {"unread_count", okunmamis}};
}

// The detail is the reply to reading a project and to creating or changing it, so a client can
// replace its copy after a write. Values such as is_manager and the unread counts are worked out
// for the member passed in.
Json projeDetayi(const Teams &t, const Proje &p, qint64 uye) {
    Json bolumler = Json::array(), uyeler = Json::array(), toplantilar = Json::array();
    for (const Bolum &b : p.bolumler) {
        // A section whose conversation is not found is still listed, with 0 unread, so the
        // iterator has to be compared with the end before it is dereferenced.
        auto so = t.sohbetler.constFind(b.sohbet);
        bolumler.push_back({{"id", b.id},
                            {"key", b.anahtar.toStdString()},
                            {"label", b.etiket.toStdString()},
                            {"conversation_id", b.sohbet},
                            {"unread_count", so == t.sohbetler.constEnd() ? 0 : t.okunmamis(*so, uye)}});
    }
    for (auto it = p.roller.cbegin(); it != p.roller.cend(); ++it) {
        // value() gives a default Uye for an id that is not in t.uyeler, so a role without a known
        // member yields a row with empty fields rather than a failure.
        const Uye u = t.uyeler.value(it.key());
        uyeler.push_back({{"user_id", it.key()},
                          {"name", u.tamAd().toStdString()},
                          {"role", it.value().toStdString()},
                          {"status", u.durum.toStdString()},
                          {"status_label", u.durum == QLatin1String("online") ? "Online" : "Meşgul"}});
    }
    // Projects keep no list of their meetings. The link is stored on the meeting, so the list is
    // found by scanning the meetings for this project's id and leaving out the cancelled ones.
    for (const Toplanti &m : t.toplantilar)
        if (m.proje == p.id && !m.iptal)
            toplantilar.push_back({{"id", m.id},
                                   {"title", m.baslik.toStdString()},
                                   {"starts_at", z(m.baslangic)},
                                   {"ends_at", z(m.bitis)}});
    Json j{{"id", p.id},
           {"name", p.ad.toStdString()},
           {"is_manager", p.roller.value(uye) == QLatin1String("manager")},
           {"sections", bolumler},
           {"members", uyeler},
           {"meetings", toplantilar}};
    // Both ERP keys are absent without a link, so a reader has to test for the key and not for
    // null.
    if (p.erp) {
        j["erp_project_id"] = *p.erp;
        j["erp_project_name"] = QStringLiteral("ERP-%1").arg(*p.erp).toStdString();
    }
    return j;
}

// The row is worked out anew for each call: is_past compares the end with the demo clock, and a
// meeting that ends at this very moment is not past yet. An empty link is sent as null here,
// whereas the detail sends an empty string.
Json toplantiOzeti(const Teams &t, const Toplanti &m, qint64 uye) {
    auto so = t.sohbetler.constFind(m.sohbet);
    return Json{{"id", m.id},
                {"title", m.baslik.toStdString()},
                {"starts_at", z(m.baslangic)},
                {"ends_at", z(m.bitis)},
                {"meeting_url", m.baglanti.isEmpty() ? Json() : Json(m.baglanti.toStdString())},
                {"conversation_id", m.sohbet},
                {"my_status", m.katilimcilar.value(uye, QStringLiteral("invited")).toStdString()},
                {"participant_count", m.katilimcilar.size()},
                {"is_past", m.bitis < demoSimdi()},
                {"unread_count", so == t.sohbetler.constEnd() ? 0 : t.okunmamis(*so, uye)}};
}

// Being the organizer is not a participant status. It is derived by comparing ids with
// m.duzenleyen, once for each row and once for the caller, so the organizer's status can still be
// an ordinary "accepted" or "declined".
Json toplantiDetayi(const Teams &t, const Toplanti &m, qint64 uye) {
    Json katilimcilar = Json::array();
    for (auto it = m.katilimcilar.cbegin(); it != m.katilimcilar.cend(); ++it)
        katilimcilar.push_back({{"user_id", it.key()},
                                {"name", t.uyeler.value(it.key()).tamAd().toStdString()},
                                {"status", it.value().toStdString()},
                                {"is_organizer", it.key() == m.duzenleyen}});
    Json j{{"id", m.id},
           {"title", m.baslik.toStdString()},
           {"description", m.aciklama.toStdString()},
           {"starts_at", z(m.baslangic)},
           {"ends_at", z(m.bitis)},
           {"meeting_url", m.baglanti.toStdString()},
           {"notes", m.notlar.toStdString()},
           {"decisions", m.kararlar.toStdString()},
           {"conversation_id", m.sohbet},
           {"organizer_name", t.uyeler.value(m.duzenleyen).tamAd().toStdString()},
           {"is_organizer", m.duzenleyen == uye},
           {"my_status", m.katilimcilar.value(uye, QStringLiteral("invited")).toStdString()},
           {"participants", katilimcilar}};
    // The key is present only for a meeting that is linked to a project.
    if (m.proje)
        j["project_name"] = t.projeler.value(*m.proje).ad.toStdString();
    return j;
}

// A direct conversation is named after the other member, so its two sides see different titles:
// between members 3 and 8, caller 3 reads the name of 8 and caller 8 the name of 3. Other types
// keep their stored title. updated_at is the time of the last message, or null when there is none.
Json sohbetJson(const Teams &t, const Sohbet &so, qint64 uye) {
    QString baslik = so.baslik;
    if (so.tur == QLatin1String("direct"))
        for (qint64 u : so.uyeler)
            if (u != uye)
                baslik = t.uyeler.value(u).tamAd();
    return Json{{"id", so.id},
                {"type", so.tur.toStdString()},
                {"title", baslik.toStdString()},
                {"unread_count", t.okunmamis(so, uye)},
                {"updated_at", so.mesajlar.isEmpty() ? Json() : Json(z(so.mesajlar.last().zaman))}};
}

// Collects what the client needs to start in one reply. t is not const because a favourite person
// is resolved through t.dogrudan, which hands out a changeable conversation.
Json onyukleme(Teams &t, qint64 uye) {
    Json kisiler = Json::array(), gruplar = Json::array(), projeler = Json::array(),
         toplantilar = Json::array(), favoriler = Json::array(), son = Json::array();
    for (const Uye &u : t.uyeler) {
        if (u.id == uye)
            continue;
        Json k = uyeJson(u);
        // Looks for the direct conversation that has both people in it. The count stays 0 when
        // they have none, so listing the contacts opens no conversations.
        qint64 okunmamis = 0;
        for (const Sohbet &so : t.sohbetler)
            if (so.tur == QLatin1String("direct") && so.uyeler.contains(uye) && so.uyeler.contains(u.id))
                okunmamis = t.okunmamis(so, uye);
        k["unread_count"] = okunmamis;
        kisiler.push_back(k);
    }
    // These are pointers into t.sohbetler, not copies. No conversation may be removed between here
    // and the loop that builds the recent list.
    QList<const Sohbet *> etkin;
    for (const Sohbet &so : t.sohbetler) {
        if (!so.uyeler.contains(uye))
            continue;
        if (so.tur == QLatin1String("group"))
            gruplar.push_back(sohbetJson(t, so, uye));
        // The recent list takes conversations of any type, but only those with a message. The sort
        // and the preview below call mesajlar.last(), which must not be called on an empty list.
        if (!so.mesajlar.isEmpty())
            etkin << &so;
    }
    for (const Proje &p : t.projeler)
        if (!p.arsiv && p.roller.contains(uye))
            projeler.push_back(projeOzeti(t, p, uye));
    // A cancelled meeting is gone for its members, as the list and the detail both say.
    for (const Toplanti &m : t.toplantilar)
        if (m.katilimcilar.contains(uye) && !m.iptal)
            toplantilar.push_back(toplantiOzeti(t, m, uye));
    // The meaning of id depends on the type: for a person it is the member's id and the
    // conversation has to be looked up, for a group it is the conversation's id itself. A project
    // favourite carries neither conversation_id nor unread_count, since its messages lie in its
    // sections.
    auto favori = [&](const QString &tur, qint64 id) {
        Json f{{"target_type", tur.toStdString()}, {"target_id", id}};
        if (tur == QLatin1String("user")) {
            const Sohbet &so = t.dogrudan(uye, id);
            f["name"] = t.uyeler.value(id).tamAd().toStdString();
            f["sub"] = "Kişi";
            f["conversation_id"] = so.id;
            f["unread_count"] = t.okunmamis(so, uye);
        } else if (tur == QLatin1String("group")) {
            // The favourites are stored apart from the conversations, so the group may not be
            // found. The entry then keeps a general name and 0 unread instead of failing.
            const Sohbet *so = t.sohbet(id);
            f["name"] = so ? so->baslik.toStdString() : std::string("Grup");
            f["sub"] = "Grup";
            f["conversation_id"] = id;
            f["unread_count"] = so ? t.okunmamis(*so, uye) : 0;
        } else {
            f["name"] = t.projeler.value(id).ad.toStdString();
            f["sub"] = "Proje";
        }
        return f;
    };
    for (const auto &[tur, id] : t.favoriler.value(uye))
        favoriler.push_back(favori(tur, id));
    // Newest message first. The order of two conversations with the same last time is not fixed,
    // because std::sort does not keep equal elements in place.
    std::sort(etkin.begin(), etkin.end(), [](const Sohbet *a, const Sohbet *b) {
        return a->mesajlar.last().zaman > b->mesajlar.last().zaman;
    });
    // At most ten entries; mid() simply returns fewer when the list is shorter. The title and
    // unread count are taken from sohbetJson, so a direct conversation has the same name here as
    // elsewhere.
    for (const Sohbet *so : etkin.mid(0, 10)) {
        Json f = sohbetJson(t, *so, uye);
        son.push_back({{"target_type", so->tur == QLatin1String("direct") ? "user" : "group"},
                       {"target_id", so->id},
                       {"name", f["title"]},
                       {"sub", so->mesajlar.last().govde.left(40).toStdString()},
                       {"conversation_id", so->id},
                       {"unread_count", f["unread_count"]}});
    }
    const Uye ben = t.uyeler.value(uye);
    return Json{{"user", uyeJson(ben)}, {"contacts", kisiler},     {"groups", gruplar},
                {"projects", projeler}, {"meetings", toplantilar}, {"favorites", favoriler},
                {"recent", son}};
}

// The upload route records the name, size and type of a file but not its content, so the bytes are
// made up here from the message's id and attachment name. The same message therefore gives the
// same content at each download.
QByteArray ekVerisi(const Mesaj &m) {
    if (m.ekResim) {
        // No text on it: the stand-in runs without a GUI application, where drawing text aborts.
        QImage resim(320, 200, QImage::Format_RGB32);
        // The hue depends on the id, so pictures can be told apart: id 12 gives 444 % 360 = 84,
        // and id 13 gives 121. The remainder keeps the hue below the 360 that fromHsv accepts as
        // its limit.
        resim.fill(QColor::fromHsv(int(m.id * 37 % 360), 90, 230));
        QByteArray png;
        QBuffer b(&png);
        // QImage::save needs an open, writable device. The buffer writes straight into png, which
        // has to be declared before it so that it outlives it.
        b.open(QIODevice::WriteOnly);
        resim.save(&b, "PNG");
        return png;
    }
    // Attachments that are not images get a short text between PDF markers, with the attachment's
    // name in the middle, so two files of different names also differ in content.
    return QByteArrayLiteral("%PDF-1.4\n% Tarvix demo eki\n") + m.ekAdi.toUtf8() +
           QByteArrayLiteral("\n%%EOF\n");
}

} // namespace

// Registers the routes once at start-up. The server is kept by reference and pointer in the
// lambdas, so it has to outlive them; the state stays alive through the shared_ptr that they copy.
void kaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<Durum>();
    d->sunucu = &sunucu;
    DemoSunucu *srv = &sunucu;
    // Registers a route for a signed-in caller. The user id is dereferenced without a test, so
    // this wrapper is for routes with a signed-in user; those opened with Yetki::Acik are
    // registered on the server directly and call hazir() themselves.
    auto yol = [&sunucu, d](const char *yontem, const char *kalip,
                            std::function<DemoYanit(Teams &, const DemoIstek &, qint64)> is) {
        sunucu.yol(QString::fromLatin1(yontem), QString::fromLatin1(kalip),
                   [d, is](const DemoIstek &i) { return is(d->hazir(), i, *i.kullaniciId); });
    };
    // A create under "X-Istek-Kimligi": carried out once per id.
    auto bir = [srv](const char *tur, const DemoIstek &i, const std::function<DemoYanit()> &is) {
        // Without the header, or with only spaces in it, the create runs each time it is asked
        // for. The callbacks passed in capture their handler's locals by reference, so they have
        // to be run before this call returns and must not be stored.
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return is();
        return tekrarsizYaz(srv->veri(), kIstekler, QString::fromLatin1(tur), id, i,
                            QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."), is);
    };
    // Accepts the null that a failed lookup gives, and tests it first. Callers can thus answer an
    // unknown conversation and one the caller is not in with the same 404, which does not reveal
    // that it exists.
    auto uyeMi = [](const Sohbet *so, qint64 u) {
        return so && so->uyeler.contains(u);
    };

    yol("GET", "/teams/unread-count", [](Teams &t, const DemoIstek &, qint64 u) {
        return zarfBasari(Json{{"unread", t.toplamOkunmamis(u)}});
    });
    yol("GET", "/teams/bootstrap",
        [](Teams &t, const DemoIstek &, qint64 u) { return zarfBasari(onyukleme(t, u)); });
    yol("GET", "/teams/search", [](Teams &t, const DemoIstek &i, qint64 u) {
        // The comparison ignores case by lowering both sides. An empty or blank query returns
        // three empty lists, not everything.
        const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed().toLower();
        Json kisiler = Json::array(), gruplar = Json::array(), projeler = Json::array();
        if (!q.isEmpty()) {
            for (const Uye &x : t.uyeler)
                if (x.id != u && x.tamAd().toLower().contains(q))
                    kisiler.push_back(uyeJson(x));
            // Groups alone are searched by title. Direct conversations are found through the
            // person, and section and meeting conversations are left out.
            for (const Sohbet &so : t.sohbetler)
                if (so.tur == QLatin1String("group") && so.uyeler.contains(u) &&
                    so.baslik.toLower().contains(q))
                    gruplar.push_back({{"id", so.id}, {"title", so.baslik.toStdString()}});
            for (const Proje &p : t.projeler)
                if (p.roller.contains(u) && p.ad.toLower().contains(q))
                    projeler.push_back(projeOzeti(t, p, u));
        }
        return zarfBasari(Json{{"contacts", kisiler}, {"groups", gruplar}, {"projects", projeler}});
    });
    yol("GET", "/teams/conversations/:id/messages", [uyeMi](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        const QString once = i.sorguDegeri(QStringLiteral("before_id"));
        // son is the index just past the page. With before_id it moves back over messages whose id
        // is not smaller, which relies on the ids rising within a conversation. For ids 1 to 120
        // and before_id 71, son stops at 70 and the page holds ids 21 to 70.
        qsizetype son = so->mesajlar.size();
        if (!once.isEmpty()) {
            const qint64 sinir = once.toLongLong();
            while (son > 0 && so->mesajlar.at(son - 1).id >= sinir)
                --son;
        }
        Json mesajlar = Json::array();
        // A page runs from older to newer. The lower bound is held at 0, so with 30 messages left
        // the loop covers indexes 0 to 29, and with none left the reply is an empty array, which
        // tells the client that it has reached the beginning.
        for (qsizetype k = std::max<qsizetype>(0, son - 50); k < son; ++k)
            mesajlar.push_back(mesajJson(t, so->mesajlar.at(k)));
        return zarfBasari(mesajlar);
    });
    yol("POST", "/teams/conversations/:id/messages", [uyeMi, bir](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        // The trimmed text is what gets stored. The blank test stands before the once-per-id step,
        // so a refused message does not reach it and the request can be sent again with a body.
        const QString govde = metin(i.alan("body")).trimmed();
        if (govde.isEmpty())
            return zarfHata(422, QStringLiteral("Mesaj boş olamaz."),
                            Json{{"errors", {{"body", {"Mesaj boş olamaz."}}}}});
        return bir("mesaj", i, [&] {
            const Json y = i.alan("reply_to_id");
            // yaz returns the stored message and not a copy. The upload and forward handlers
            // depend on that when they fill in the attachment after the call.
            Mesaj &m = t.yaz(*so, u, govde, y.is_null() ? std::nullopt : std::optional<qint64>(sayi(y)));
            return zarfBasari(mesajJson(t, m));
        });
    });
    yol("POST", "/teams/conversations/:id/upload", [uyeMi, bir](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        const std::optional<QList<DemoParca>> parcalar = cokParca(i);
        // Points into parcalar, which therefore has to live until the callback below has run. A
        // "file" part without a file name is ignored, and when several fit, the last one is used
        // because the loop does not stop.
        const DemoParca *dosya = nullptr;
        if (parcalar)
            for (const DemoParca &p : *parcalar)
                if (p.ad == QLatin1String("file") && p.dosyaAdi)
                    dosya = &p;
        if (!dosya)
            return zarfHata(422, QStringLiteral("Dosya seçilmedi."));
        return bir("dosya", i, [&] {
            // The message is written first with an empty body, because the attachment's path needs
            // the id that yaz gives it.
            Mesaj &m = t.yaz(*so, u, QString());
            m.ekAdi = *dosya->dosyaAdi;
            m.ekBoyu = dosya->veri.size();
            // Whether it is an image is decided from the bytes and not from the name, so a text
            // file called "photo.png" is kept as application/octet-stream. ekVerisi later goes by
            // this flag.
            m.ekResim = !resimTuru(dosya->veri).isEmpty();
            m.ekTuru = m.ekResim ? QString::fromLatin1(resimTuru(dosya->veri))
                                 : QStringLiteral("application/octet-stream");
            // The name has to fit the single path segment ":ad" of the file route, so slashes are
            // replaced: "a/b.png" on message 12 becomes "/teams-ek/12/a_b.png". The replacement
            // works on a copy because replace() changes the string itself, and ekAdi keeps the
            // name as sent.
            m.ekYolu = QStringLiteral("/teams-ek/%1/%2")
                           .arg(m.id)
                           .arg(QString(m.ekAdi).replace(QLatin1Char('/'), QLatin1Char('_')));
            return zarfBasari(mesajJson(t, m));
        });
    });
    // The routes carry only a message id, so the conversations are scanned for it, which relies on
    // ids being unique across all of them. The conversation is returned too because the callers
    // must test membership on it; both pointers are null or neither is. They hold only until that
    // message list changes.
    auto mesajBul = [](Teams &t, qint64 id) -> std::pair<Sohbet *, Mesaj *> {
        for (Sohbet &so : t.sohbetler)
            for (Mesaj &m : so.mesajlar)
                if (m.id == id)
                    return {&so, &m};
        return {nullptr, nullptr};
    };
    yol("PATCH", "/teams/messages/:id", [mesajBul](Teams &t, const DemoIstek &i, qint64 u) {
        auto [so, m] = mesajBul(t, i.parametre(QStringLiteral("id")).toLongLong());
        if (!m || !so->uyeler.contains(u))
            return zarfHata(404, QStringLiteral("Mesaj bulunamadı."));
        // Membership is tested before authorship: an outsider gets the 404 of an unknown message,
        // and only a member of the conversation learns that the message belongs to someone else.
        if (m->gonderen != u)
            return zarfHata(403, QStringLiteral("Yalnız kendi mesajınızı düzenleyebilirsiniz."));
        m->govde = metin(i.alan("body"));
        m->duzenlendi = demoSimdi();
        return zarfBasari(mesajJson(t, *m));
    });
    yol("DELETE", "/teams/messages/:id", [mesajBul](Teams &t, const DemoIstek &i, qint64 u) {
        auto [so, m] = mesajBul(t, i.parametre(QStringLiteral("id")).toLongLong());
        if (!m || !so->uyeler.contains(u))
            return zarfHata(404, QStringLiteral("Mesaj bulunamadı."));
        if (m->gonderen != u)
            return zarfHata(403, QStringLiteral("Yalnız kendi mesajınızı silebilirsiniz."));
        // The id is copied because m points into the list that removeIf is about to change.
        // Neither m nor what it points to may be used after the removal.
        const qint64 id = m->id;
        so->mesajlar.removeIf([id](const Mesaj &x) { return x.id == id; });
        return zarfBasari(Json{{"deleted", true}});
    });
    yol("POST", "/teams/messages/:id/pin", [mesajBul](Teams &t, const DemoIstek &i, qint64 u) {
        auto [so, m] = mesajBul(t, i.parametre(QStringLiteral("id")).toLongLong());
        if (!m || !so->uyeler.contains(u))
            return zarfHata(404, QStringLiteral("Mesaj bulunamadı."));
        // Only a real true pins. False, a missing field or the text "true" takes the pin away.
        // Unlike editing and deleting, this is open to any member of the conversation, not just
        // the sender.
        const Json p = i.alan("pinned");
        if (p.is_boolean() && p.get<bool>())
            m->sabitlendi = demoSimdi();
        else
            m->sabitlendi.reset();
        return zarfBasari(mesajJson(t, *m));
    });
    yol("POST", "/teams/messages/:id/forward", [mesajBul](Teams &t, const DemoIstek &i, qint64 u) {
        auto [so, m] = mesajBul(t, i.parametre(QStringLiteral("id")).toLongLong());
        if (!m || !so->uyeler.contains(u))
            return zarfHata(404, QStringLiteral("Mesaj bulunamadı."));
        // A full copy, because a target can be the very conversation that holds the message.
        // Writing there appends to the list m points into and may move its elements.
        const Mesaj asil = *m;
        int n = 0;
        QList<Sohbet *> hedefler;
        // Targets the caller is not a member of are skipped without an error, as are unknown
        // people below. The count in the reply tells how many copies were written, which may be
        // fewer than were asked for.
        for (qint64 c : idler(i.alan("conversation_ids")))
            if (Sohbet *h = t.sohbet(c); h && h->uyeler.contains(u))
                hedefler << h;
        for (qint64 k : idler(i.alan("user_ids")))
            if (t.uyeler.contains(k))
                hedefler << &t.dogrudan(u, k);
        for (Sohbet *h : hedefler) {
            Mesaj &yeni = t.yaz(*h, u, asil.govde);
            // The mark names the message that was forwarded, not the first in a chain: if 12 is
            // forwarded as 40 and 40 as 55, then 55 points to 40. The copied path still carries
            // the id it was uploaded under, so the copies open the same file.
            yeni.iletilen = asil.id;
            yeni.ekAdi = asil.ekAdi;
            yeni.ekYolu = asil.ekYolu;
            yeni.ekTuru = asil.ekTuru;
            yeni.ekBoyu = asil.ekBoyu;
            yeni.ekResim = asil.ekResim;
            ++n;
        }
        return zarfBasari(Json{{"forwarded", n}});
    });
    yol("POST", "/teams/messages/:id/report", [](Teams &t, const DemoIstek &i, qint64 u) {
        t.bildirimler.push_back({{"message_id", i.parametre(QStringLiteral("id")).toLongLong()},
                                 {"user_id", u},
                                 {"reason", i.alan("reason")},
                                 {"note", i.alan("note")}});
        return zarfBasari(nullptr, QStringLiteral("Bildiriminiz alındı, ekibimiz inceleyecek."));
    });
    yol("GET", "/teams/conversations/:id/pinned", [uyeMi](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        Json l = Json::array();
        // The pin time doubles as the flag, so it is tested before it is read. The list follows
        // the order of the messages, not the order in which they were pinned.
        for (const Mesaj &m : so->mesajlar)
            if (m.sabitlendi)
                l.push_back({{"id", m.id},
                             {"body", m.govde.toStdString()},
                             {"attachment_name", m.ekAdi.isEmpty() ? Json() : Json(m.ekAdi.toStdString())},
                             {"attachment_is_image", m.ekResim},
                             {"sender_id", m.gonderen},
                             {"pinned_at", z(*m.sabitlendi)}});
        return zarfBasari(l);
    });
    yol("GET", "/teams/conversations/:id/state", [uyeMi](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        // The furthest read mark among the other members counts. In a group where the others have
        // read up to 14 and 20 the answer is 20, so a message shows as read once one of them has
        // seen it. A member without a mark counts as 0.
        qint64 okunan = 0;
        for (qint64 diger : so->uyeler)
            if (diger != u)
                okunan = std::max(okunan, so->okunan.value(diger, 0));
        Json j{{"last_read_id", okunan},
               {"last_delivered_id", so->mesajlar.isEmpty() ? 0 : so->mesajlar.last().id}};
        // Nobody clears the typing mark; it lapses when its end time passes, which is why the time
        // is compared at each poll. A yazan of 0 means that nobody has typed, and callers are not
        // told about their own typing.
        if (so->yazan && so->yazan != u && so->yaziyorBitis > demoSimdi())
            j["typing"] = {{"user_id", so->yazan}, {"name", t.uyeler.value(so->yazan).ad.toStdString()}};
        return zarfBasari(j);
    });
    yol("POST", "/teams/conversations/:id/read", [uyeMi](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        // The mark moves to the newest message whatever the client has shown. An empty
        // conversation is passed over because last() needs an element. The reply holds the total
        // over the caller's conversations, the same figure the unread-count route gives.
        if (!so->mesajlar.isEmpty())
            so->okunan[u] = so->mesajlar.last().id;
        return zarfBasari(Json{{"unread", t.toplamOkunmamis(u)}});
    });
    yol("POST", "/teams/conversations/:id/typing", [uyeMi](Teams &t, const DemoIstek &i, qint64 u) {
        Sohbet *so = t.sohbet(i.parametre(QStringLiteral("id")).toLongLong());
        if (!uyeMi(so, u))
            return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
        // There is one typing slot per conversation, so a second person typing replaces the first.
        so->yazan = u;
        // The mark lasts five seconds, so a client has to repeat the call while its user keeps
        // typing.
        so->yaziyorBitis = demoSimdi().addSecs(5);
        return zarfBasari();
    });
    yol("POST", "/teams/direct", [bir](Teams &t, const DemoIstek &i, qint64 u) {
        const qint64 kisi = sayi(i.alan("user_id"));
        if (!t.uyeler.contains(kisi))
            return zarfHata(404, QStringLiteral("Kişi bulunamadı."));
        return bir("dogrudan", i, [&] {
            return zarfBasari(Json{{"conversation", sohbetJson(t, t.dogrudan(u, kisi), u)}});
        });
    });
    yol("POST", "/teams/groups", [bir](Teams &t, const DemoIstek &i, qint64 u) {
        const QString ad = metin(i.alan("name")).trimmed();
        if (ad.isEmpty())
            return zarfHata(422, QStringLiteral("Grup adı gerekli."),
                            Json{{"errors", {{"name", {"Grup adı gerekli."}}}}});
        return bir("grup", i, [&] {
            // The id is taken inside the callback, so a repeated request that is answered without
            // running it uses up no number.
            Sohbet so;
            so.id = ++t.sonSohbet;
            so.tur = QStringLiteral("group");
            so.baslik = ad;
            // The caller goes in first. The test in the loop then drops the caller's own id,
            // repeated ids and people who do not exist.
            so.uyeler << u;
            for (qint64 k : idler(i.alan("member_ids")))
                if (t.uyeler.contains(k) && !so.uyeler.contains(k))
                    so.uyeler << k;
            // insert stores a copy, so the reply is built from the stored entry. Changes made to
            // so after this line would not reach it.
            const Sohbet &eklenen = t.sohbetler.insert(so.id, so).value();
            return zarfBasari(Json{{"conversation", sohbetJson(t, eklenen, u)}});
        });
    });
    yol("GET", "/teams/blocked", [](Teams &t, const DemoIstek &, qint64 u) {
        Json l = Json::array();
        for (qint64 id : t.engellenen.value(u))
            l.push_back(id);
        return zarfBasari(Json{{"user_ids", l}});
    });
    yol("POST", "/teams/block", [](Teams &t, const DemoIstek &i, qint64 u) {
        // The blocked ids form a set, so blocking the same person twice changes nothing, and the
        // first block creates the caller's entry.
        t.engellenen[u].insert(sayi(i.alan("user_id")));
        return zarfBasari();
    });
    yol("POST", "/teams/favorites", [](Teams &t, const DemoIstek &i, qint64 u) {
        const QString tur = metin(i.alan("target_type"));
        const qint64 id = sayi(i.alan("target_id"));
        auto &liste = t.favoriler[u];
        // The pair is removed first in both cases, so it cannot appear twice. Marking an existing
        // favourite again moves it to the end of the list.
        liste.removeIf([&](const QPair<QString, qint64> &f) { return f.first == tur && f.second == id; });
        const Json fav = i.alan("favorite");
        if (fav.is_boolean() && fav.get<bool>())
            liste.append({tur, id});
        return zarfBasari(Json{{"favorite", fav.is_boolean() && fav.get<bool>()}});
    });
    yol("POST", "/teams/status", [](Teams &t, const DemoIstek &i, qint64 u) {
        const QString durum = metin(i.alan("status"));
        if (!QStringList{"online", "busy", "working", "offline"}.contains(durum))
            return zarfHata(422, QStringLiteral("Geçersiz durum."));
        t.uyeler[u].durum = durum;
        return zarfBasari(Json{{"status", durum.toStdString()}});
    });
    yol("GET", "/teams/erp-projects", [](Teams &, const DemoIstek &, qint64) {
        Json l = Json::array();
        // A fixed choice of eight entries, 300 to 307. The name has the same "ERP-" form that the
        // project summary and detail build from the stored number, so a project linked to 303
        // shows the name that was picked here.
        for (int k = 300; k < 308; ++k)
            l.push_back({{"id", k},
                         {"ad", QStringLiteral("ERP-%1").arg(k).toStdString()},
                         {"kod", QStringLiteral("P%1").arg(k).toStdString()}});
        return zarfBasari(l);
    });
    yol("GET", "/teams/projects/:id", [](Teams &t, const DemoIstek &i, qint64 u) {
        const auto p = t.projeler.constFind(i.parametre(QStringLiteral("id")).toLongLong());
        // An unknown project, an archived one and one the caller does not belong to give the same
        // answer, so the reply does not show which of them applies.
        if (p == t.projeler.constEnd() || p->arsiv || !p->roller.contains(u))
            return zarfHata(404, QStringLiteral("Proje bulunamadı."));
        return zarfBasari(projeDetayi(t, *p, u));
    });
    yol("POST", "/teams/projects", [bir](Teams &t, const DemoIstek &i, qint64 u) {
        const QString ad = metin(i.alan("name")).trimmed();
        if (ad.isEmpty())
            return zarfHata(422, QStringLiteral("Proje adı gerekli."),
                            Json{{"errors", {{"name", {"Proje adı gerekli."}}}}});
        return bir("proje", i, [&] {
            Proje p;
            p.id = ++t.sonProje;
            p.ad = ad;
            // The creator is entered before the listed members. The test below then skips the
            // creator's own id, which would otherwise replace "manager" with "member" and leave
            // the project without anyone to run it.
            p.roller.insert(u, QStringLiteral("manager"));
            for (qint64 k : idler(i.alan("member_ids")))
                if (t.uyeler.contains(k) && !p.roller.contains(k))
                    p.roller.insert(k, QStringLiteral("member"));
            // The link is optional: 303 or "303" sets it, while null, 0 or text that is not a
            // number leaves the project without one.
            if (const Json e = i.alan("erp_project_id"); !e.is_null() && sayi(e) > 0)
                p.erp = sayi(e);
            // A new project starts with one section, and the section's messages live in a
            // conversation of their own. Its member list is copied from the roles, so this has to
            // come after the members are filled in; later additions and removals update both.
            Sohbet so;
            so.id = ++t.sonSohbet;
            so.tur = QStringLiteral("section");
            so.baslik = ad + QStringLiteral(" · Genel");
            so.uyeler = p.roller.keys();
            t.sohbetler.insert(so.id, so);
            p.bolumler << Bolum{1, QStringLiteral("genel"), QStringLiteral("Genel"), so.id};
            // Stored last because insert copies p: the section has to be in it by now.
            const Proje &eklenen = t.projeler.insert(p.id, p).value();
            return zarfBasari(projeDetayi(t, eklenen, u));
        });
    });
    // The manager's project writes.
    auto yonetici = [](Teams &t, const DemoIstek &i, qint64 u) -> Proje * {
        // Gives the project only when it exists, is not archived and the caller manages it. A
        // caller with no role gets an empty string from value(), which is not "manager". The null
        // does not say which test failed, so the callers answer 403 for all of them.
        auto p = t.projeler.find(i.parametre(QStringLiteral("id")).toLongLong());
        return p != t.projeler.end() && !p->arsiv && p->roller.value(u) == QLatin1String("manager") ? &*p
                                                                                                    : nullptr;
    };
    yol("PATCH", "/teams/projects/:id", [yonetici](Teams &t, const DemoIstek &i, qint64 u) {
        Proje *p = yonetici(t, i, u);
        if (!p)
            return zarfHata(403, QStringLiteral("Bu projeyi yalnız yöneticileri değiştirebilir."));
        // Null or a missing name leaves the name alone. The name is the only field that can be
        // refused and it is checked before anything is written, so a 422 leaves the project as it
        // was.
        if (const Json a = i.alan("name"); !a.is_null()) {
            const QString ad = metin(a).trimmed();
            if (ad.isEmpty() || ad.size() > 120)
                return zarfHata(422, QStringLiteral("Proje adı 1 ile 120 karakter arasında olmalı."),
                                Json{{"errors", {{"name", {"Proje adı gerekli."}}}}});
            p->ad = ad;
        }
        // 0 takes the link away.
        if (const Json e = i.alan("erp_project_id"); !e.is_null()) {
            // Three cases in one field: null does not come here and keeps the link, a positive
            // number replaces it, and anything that sayi turns into 0 or less clears it.
            if (const qint64 erp = sayi(e); erp > 0)
                p->erp = erp;
            else
                p->erp.reset();
        }
        return zarfBasari(projeDetayi(t, *p, u));
    });
    yol("POST", "/teams/projects/:id/members", [yonetici](Teams &t, const DemoIstek &i, qint64 u) {
        Proje *p = yonetici(t, i, u);
        if (!p)
            return zarfHata(403, QStringLiteral("Üyeleri yalnız proje yöneticisi ekleyebilir."));
        for (qint64 k : idler(i.alan("user_ids")))
            if (t.uyeler.contains(k) && !p->roller.contains(k)) {
                // People who already have a role are skipped, so adding a manager again does not
                // turn them into a plain member or put them into the conversations twice.
                p->roller.insert(k, QStringLiteral("member"));
                // Reading and writing messages is tested on the conversation's own list, not on
                // the project's roles. Without this step a new member would see the project but
                // get a 404 for its messages.
                for (const Bolum &b : p->bolumler)
                    if (Sohbet *so = t.sohbet(b.sohbet))
                        so->uyeler << k;
            }
        return zarfBasari(projeDetayi(t, *p, u));
    });
    // A member leaves by removing themselves; anyone else is removed by a manager.
    yol("DELETE", "/teams/projects/:id/members/:uye", [yonetici](Teams &t, const DemoIstek &i, qint64 u) {
        const qint64 k = i.parametre(QStringLiteral("uye")).toLongLong();
        auto bulunan = t.projeler.find(i.parametre(QStringLiteral("id")).toLongLong());
        if (bulunan == t.projeler.end() || bulunan->arsiv || !bulunan->roller.contains(u))
            return zarfHata(404, QStringLiteral("Proje bulunamadı."));
        // Removing oneself needs no manager role; any other id goes through yonetici. Member 5 may
        // delete members/5, but gets a 403 for members/8 unless they are a manager.
        Proje *p = k == u ? &*bulunan : yonetici(t, i, u);
        if (!p)
            return zarfHata(403, QStringLiteral("Üyeleri yalnız proje yöneticisi çıkarabilir."));
        p->roller.remove(k);
        // The person also has to leave the section conversations, since those lists alone decide
        // who can open the messages. An id that was not in the project changes nothing and is
        // still echoed in the reply.
        for (const Bolum &b : p->bolumler)
            if (Sohbet *so = t.sohbet(b.sohbet))
                so->uyeler.removeAll(k);
        return zarfBasari(Json{{"removed", k}});
    });
    yol("PATCH", "/teams/projects/:id/members/:uye", [yonetici](Teams &t, const DemoIstek &i, qint64 u) {
        Proje *p = yonetici(t, i, u);
        const QString rol = metin(i.alan("role"));
        if (!p)
            return zarfHata(403, QStringLiteral("Rolleri yalnız proje yöneticisi değiştirebilir."));
        const qint64 k = i.parametre(QStringLiteral("uye")).toLongLong();
        // The member has to be there already: the assignment below goes through operator[], which
        // would otherwise add an unknown id to the project.
        if (!p->roller.contains(k) || (rol != QLatin1String("manager") && rol != QLatin1String("member")))
            return zarfHata(422, QStringLiteral("Geçersiz rol."));
        p->roller[k] = rol;
        return zarfBasari(projeDetayi(t, *p, u));
    });
    yol("PATCH", "/teams/projects/:id/archive", [yonetici](Teams &t, const DemoIstek &i, qint64 u) {
        Proje *p = yonetici(t, i, u);
        if (!p)
            return zarfHata(403, QStringLiteral("Projeyi yalnız yöneticisi arşivleyebilir."));
        // Nothing is deleted. From here on the detail answers 404 and yonetici returns null, so
        // further project writes by a manager, including a second archive call, get a 403.
        p->arsiv = true;
        return zarfBasari(Json{{"archived", true}});
    });
    yol("GET", "/teams/meetings/:id", [](Teams &t, const DemoIstek &i, qint64 u) {
        const auto m = t.toplantilar.constFind(i.parametre(QStringLiteral("id")).toLongLong());
        // Participation is tested before cancellation, so only someone who was invited is told
        // that the meeting was cancelled.
        if (m == t.toplantilar.constEnd() || !m->katilimcilar.contains(u))
            return zarfHata(404, QStringLiteral("Toplantı bulunamadı."));
        if (m->iptal)
            return zarfHata(404, QStringLiteral("Bu toplantı iptal edilmiş."));
        return zarfBasari(toplantiDetayi(t, *m, u));
    });
    yol("POST", "/teams/meetings", [bir](Teams &t, const DemoIstek &i, qint64 u) {
        const QString baslik = metin(i.alan("title")).trimmed();
        const QDateTime bas = QDateTime::fromString(metin(i.alan("starts_at")), Qt::ISODate);
        const QDateTime son = QDateTime::fromString(metin(i.alan("ends_at")), Qt::ISODate);
        // Errors are collected by field, so one reply reports all the fields to correct instead of
        // just the first.
        Json hatalar = Json::object();
        if (baslik.isEmpty())
            hatalar["title"] = {"Başlık gerekli."};
        // Text that cannot be read as an ISO date gives an invalid time, which is reported under
        // the same field as a wrong order. Equal times are refused too: 10:00 to 10:00 is not a
        // meeting.
        if (!bas.isValid() || !son.isValid() || son <= bas)
            hatalar["ends_at"] = {"Bitiş, başlangıçtan sonra olmalı."};
        if (const Json p = i.alan("project_id"); !p.is_null()) {
            // A meeting can be linked only to a live project of the caller. This matters for
            // inviting as well, because the project's members can be added to the meeting below.
            const auto pr = t.projeler.constFind(sayi(p));
            if (pr == t.projeler.constEnd() || pr->arsiv || !pr->roller.contains(u))
                hatalar["project_id"] = {"Proje bulunamadı."};
        }
        if (!hatalar.empty())
            return zarfHata(422, QStringLiteral("Toplantı bilgileri eksik."), Json{{"errors", hatalar}});
        return bir("toplanti", i, [&] {
            Toplanti m;
            m.id = ++t.sonToplanti;
            m.baslik = baslik;
            m.aciklama = metin(i.alan("description"));
            m.baglanti = metin(i.alan("meeting_url"));
            m.baslangic = bas;
            m.bitis = son;
            m.duzenleyen = u;
            // The organizer accepts by creating the meeting. Being entered first, they are skipped
            // by the loop below and do not fall back to "invited" when a list names them as well.
            m.katilimcilar.insert(u, QStringLiteral("accepted"));
            if (const Json p = i.alan("project_id"); !p.is_null())
                m.proje = sayi(p);
            QList<qint64> davetli = idler(i.alan("participant_ids"));
            const Json hepsi = i.alan("invite_project_members");
            // The flag has an effect only with a project. The two sources are simply joined;
            // someone named in both is entered once because of the test in the loop.
            if (m.proje && hepsi.is_boolean() && hepsi.get<bool>())
                davetli += t.projeler.value(*m.proje).roller.keys();
            for (qint64 k : davetli)
                if (t.uyeler.contains(k) && !m.katilimcilar.contains(k))
                    m.katilimcilar.insert(k, QStringLiteral("invited"));
            // The meeting gets its own conversation with the same people, so this has to follow
            // the invitations. Its id must be put into m before m is stored, because insert copies
            // it.
            Sohbet so;
            so.id = ++t.sonSohbet;
            so.tur = QStringLiteral("meeting");
            so.baslik = baslik;
            so.uyeler = m.katilimcilar.keys();
            t.sohbetler.insert(so.id, so);
            m.sohbet = so.id;
            const Toplanti &eklenen = t.toplantilar.insert(m.id, m).value();
            return zarfBasari(toplantiDetayi(t, eklenen, u));
        });
    });
    // The organizer's meeting writes; a cancelled meeting takes none.
    auto duzenleyen = [](Teams &t, const DemoIstek &i, qint64 u) -> Toplanti * {
        // Gives the meeting only to its organizer and only while it stands. Unknown, foreign and
        // cancelled meetings all become null, which the callers answer with a 403.
        auto m = t.toplantilar.find(i.parametre(QStringLiteral("id")).toLongLong());
        return m != t.toplantilar.end() && m->duzenleyen == u && !m->iptal ? &*m : nullptr;
    };
    // Every participant keeps the notes and decisions; the rest is the organizer's.
    yol("PATCH", "/teams/meetings/:id", [](Teams &t, const DemoIstek &i, qint64 u) {
        auto bulunan = t.toplantilar.find(i.parametre(QStringLiteral("id")).toLongLong());
        if (bulunan == t.toplantilar.end() || !bulunan->katilimcilar.contains(u))
            return zarfHata(404, QStringLiteral("Toplantı bulunamadı."));
        Toplanti *m = &*bulunan;
        if (m->iptal)
            return zarfHata(422, QStringLiteral("Bu toplantı iptal edilmiş."));
        // One non-null field from this list makes the whole request the organizer's, even if its
        // value equals the stored one. A participant who saves notes therefore has to leave these
        // fields out or send null.
        bool yalnizNot = true;
        for (const char *k : {"title", "meeting_url", "description", "starts_at", "ends_at"})
            if (!i.alan(k).is_null())
                yalnizNot = false;
        if (!yalnizNot && m->duzenleyen != u)
            return zarfHata(403, QStringLiteral("Toplantıyı yalnız düzenleyeni değiştirebilir."));
        // The changes are gathered on a copy and checked there, so a refused request leaves the
        // stored meeting untouched, notes included.
        Toplanti yeni = *m;
        // Only a string replaces the old value; null or a missing field keeps it. An empty string
        // counts as a value, so it can clear the link or the notes, while an empty title is
        // refused below.
        auto al = [&](const char *k, QString &hedef) {
            if (const Json v = i.alan(k); v.is_string())
                hedef = QString::fromStdString(v.get<std::string>());
        };
        al("title", yeni.baslik);
        al("meeting_url", yeni.baglanti);
        al("description", yeni.aciklama);
        al("notes", yeni.notlar);
        al("decisions", yeni.kararlar);
        yeni.baslik = yeni.baslik.trimmed();
        // A time that is missing or cannot be read is passed over, and the stored one stays.
        if (const QDateTime b = QDateTime::fromString(metin(i.alan("starts_at")), Qt::ISODate); b.isValid())
            yeni.baslangic = b;
        if (const QDateTime b = QDateTime::fromString(metin(i.alan("ends_at")), Qt::ISODate); b.isValid())
            yeni.bitis = b;
        Json hatalar = Json::object();
        if (yeni.baslik.isEmpty())
            hatalar["title"] = {"Başlık gerekli."};
        // The check looks at the combined result and not just at what was sent. For a meeting from
        // 10:00 to 11:00, a request that only moves the start to 11:30 is refused.
        if (yeni.bitis <= yeni.baslangic)
            hatalar["ends_at"] = {"Bitiş, başlangıçtan sonra olmalı."};
        if (!hatalar.empty())
            return zarfHata(422, QStringLiteral("Toplantı bilgileri eksik."), Json{{"errors", hatalar}});
        *m = yeni;
        // The conversation keeps its own copy of the title, so it has to be renamed along with the
        // meeting.
        if (Sohbet *so = t.sohbet(m->sohbet))
            so->baslik = m->baslik;
        return zarfBasari(toplantiDetayi(t, *m, u));
    });
    yol("POST", "/teams/meetings/:id/participants", [duzenleyen](Teams &t, const DemoIstek &i, qint64 u) {
        Toplanti *m = duzenleyen(t, i, u);
        if (!m)
            return zarfHata(403, QStringLiteral("Katılımcıları yalnız düzenleyen ekleyebilir."));
        // Someone already on the list is skipped, so a second invitation does not reset an
        // "accepted" to "invited". New people also join the meeting's conversation, without which
        // they could not read its messages.
        for (qint64 k : idler(i.alan("user_ids")))
            if (t.uyeler.contains(k) && !m->katilimcilar.contains(k)) {
                m->katilimcilar.insert(k, QStringLiteral("invited"));
                if (Sohbet *so = t.sohbet(m->sohbet))
                    so->uyeler << k;
            }
        return zarfBasari(toplantiDetayi(t, *m, u));
    });
    yol("DELETE", "/teams/meetings/:id/participants/:uye",
        [duzenleyen](Teams &t, const DemoIstek &i, qint64 u) {
            Toplanti *m = duzenleyen(t, i, u);
            if (!m)
                return zarfHata(403, QStringLiteral("Katılımcıları yalnız düzenleyen çıkarabilir."));
            const qint64 k = i.parametre(QStringLiteral("uye")).toLongLong();
            // A request to remove the organizer is passed over and answered with the unchanged
            // detail. The detail and the edit route test the participant list first, so an
            // organizer missing from it would get a 404 for their own meeting.
            if (k != m->duzenleyen)
                m->katilimcilar.remove(k);
            return zarfBasari(toplantiDetayi(t, *m, u));
        });
    yol("PATCH", "/teams/meetings/:id/cancel", [duzenleyen](Teams &t, const DemoIstek &i, qint64 u) {
        Toplanti *m = duzenleyen(t, i, u);
        if (!m)
            return zarfHata(403, QStringLiteral("Toplantıyı yalnız düzenleyeni iptal edebilir."));
        // The meeting stays stored and only the flag changes, which lets the detail say that it
        // was cancelled. duzenleyen no longer returns it, so a second cancel gets a 403.
        m->iptal = true;
        return zarfBasari(Json{{"cancelled", true}});
    });
    yol("POST", "/teams/meetings/:id/respond", [](Teams &t, const DemoIstek &i, qint64 u) {
        auto m = t.toplantilar.find(i.parametre(QStringLiteral("id")).toLongLong());
        const QString durum = metin(i.alan("status"));
        if (m == t.toplantilar.end() || !m->katilimcilar.contains(u))
            return zarfHata(404, QStringLiteral("Toplantı bulunamadı."));
        if (m->iptal)
            return zarfHata(422, QStringLiteral("Bu toplantı iptal edilmiş."));
        // Only these two answers are taken; nobody can go back to "invited". A later answer
        // replaces the earlier one, so an acceptance can still be turned into a refusal.
        if (durum != QLatin1String("accepted") && durum != QLatin1String("declined"))
            return zarfHata(422, QStringLiteral("Geçersiz yanıt."));
        m->katilimcilar[u] = durum;
        return zarfBasari(toplantiDetayi(t, *m, u));
    });

    // A colleague writes or types, to try the polling.
    sunucu.yol(
        QStringLiteral("POST"), QStringLiteral("/_demo/teams/yaz"),
        [d](const DemoIstek &i) {
            // This route does not pass through the wrapper, so it prepares the state itself, and
            // the writer comes from the body instead of the signed-in user.
            Teams &t = d->hazir();
            Sohbet *so = t.sohbet(sayi(i.alan("conversation_id")));
            const qint64 kim = sayi(i.alan("user_id"));
            if (!so || !t.uyeler.contains(kim))
                return zarfHata(404, QStringLiteral("Konuşma ya da kişi bulunamadı."));
            // The colleague is made a member first, so any known person can be used as the writer
            // in any conversation.
            if (!so->uyeler.contains(kim))
                so->uyeler << kim;
            Mesaj &m = t.yaz(*so, kim, metin(i.alan("body")));
            // The attachment is just a name here, with no bytes sent. The type follows from the
            // ending, so "plan.png" is an image and any other name a PDF, and the size is a fixed
            // figure. The path again needs the id given by yaz.
            if (const Json ek = i.alan("attachment"); ek.is_string()) {
                m.ekAdi = QString::fromStdString(ek.get<std::string>());
                m.ekResim = m.ekAdi.endsWith(QLatin1String(".png"));
                m.ekTuru = m.ekResim ? QStringLiteral("image/png") : QStringLiteral("application/pdf");
                m.ekYolu = QStringLiteral("/teams-ek/%1/%2").arg(m.id).arg(m.ekAdi);
                m.ekBoyu = 48000;
            }
            return zarfBasari(mesajJson(t, m));
        },
        Yetki::Acik);
    sunucu.yol(
        QStringLiteral("POST"), QStringLiteral("/_demo/teams/yaziyor"),
        [d](const DemoIstek &i) {
            Teams &t = d->hazir();
            Sohbet *so = t.sohbet(sayi(i.alan("conversation_id")));
            if (!so)
                return zarfHata(404, QStringLiteral("Konuşma bulunamadı."));
            so->yazan = sayi(i.alan("user_id"));
            // Eight seconds rather than the five of a real typing call, which leaves more time for
            // a poll to catch it. A poll after seven seconds reports the person; one after eight
            // does not, as the end has to lie in the future.
            so->yaziyorBitis = demoSimdi().addSecs(8);
            return zarfBasari();
        },
        Yetki::Acik);
    // The files of the messages, on the API's host.
    sunucu.kokYol(QStringLiteral("GET"), QStringLiteral("/teams-ek/:id/:ad"), [d](const DemoIstek &i) {
        Teams &t = d->hazir();
        const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
        // The id in the path decides which file is served; the name part is not compared. A
        // message without an attachment has an empty path and ends in the 404 below, like an
        // unknown id.
        for (const Sohbet &so : t.sohbetler)
            for (const Mesaj &m : so.mesajlar)
                if (m.id == id && !m.ekYolu.isEmpty())
                    return DemoYanit::ham(ekVerisi(m), m.ekTuru.toUtf8());
        return DemoYanit::json(Json{{"success", false}, {"message", "Dosya bulunamadı."}}, 404);
    });
}

} // namespace tarvix::demo::teams
