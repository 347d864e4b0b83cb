/*
 * Turns the server's JSON for the user form into typed records and an edited user back into form
 * fields. The readers are lenient: an entry without a usable id or module key is skipped on its
 * own, so the rest of the answer still loads. AyKullaniciSecenekleri holds the choices,
 * AyKullaniciDetay one user's present values, and AyKullaniciKaydi::govde writes what goes out.
 * Optional ids tie the two directions together: pozitif reads 0 as none, and kimlikMetni writes
 * none as an empty field.
 */
#include "app/ekranlar/ayarlar/veri/ay_yetkiler.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

namespace tarvix {

namespace {

// Blank text, 0 and negative numbers all end as none, so callers test only the optional: 7 gives
// 7, 0 gives none.
std::optional<qint64> pozitif(const Json &v) {
    if (crS(v).isEmpty())
        return std::nullopt;
    const qint64 id = crI(v);
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// A list, or an object's values; elements that are no objects are skipped.
QList<Json> nesneler(const Json &v) {
    return azNesneDegerleri(v);
}

// None becomes empty text, so govde still sends the field, without a value, instead of a 0.
QString kimlikMetni(std::optional<qint64> id) {
    return id ? QString::number(*id) : QString();
}

// An unset date and an invalid one both give empty text; crGun is reached only with a valid date.
QString gunMetni(const std::optional<QDate> &g) {
    return g && g->isValid() ? crGun(*g) : QString();
}

} // namespace

std::optional<AyYetkiModulu> AyYetkiModulu::json(const Json &j) {
    AyYetkiModulu m;
    m.modulKodu = crS(azAlan(j, "module"));
    if (m.modulKodu.isEmpty())
        return std::nullopt;
    m.etiket = crS(azAlan(j, "label"));
    // Without a label the module shows its code, so a kept module has a non-empty label.
    if (m.etiket.isEmpty())
        m.etiket = m.modulKodu;
    for (const Json &y : nesneler(azAlan(j, "permissions"))) {
        AyYetki r{.id = crI(azAlan(y, "id")), .etiket = crS(azAlan(y, "label"))};
        if (r.id <= 0)
            continue;
        // The action stands in for a missing label; when both are missing the right is kept with
        // an empty label, since its id is still usable.
        if (r.etiket.isEmpty())
            r.etiket = crS(azAlan(y, "action"));
        m.yetkiler.append(r);
    }
    return m;
}

// A module whose rights were all dropped stays in the list with no rights; only a missing module
// key removes it.
QList<AyYetkiModulu> AyYetkiModulu::liste(const Json &j) {
    QList<AyYetkiModulu> sonuc;
    for (const Json &e : nesneler(j))
        if (std::optional<AyYetkiModulu> m = json(e))
            sonuc.append(std::move(*m));
    return sonuc;
}

AyKullaniciSecenekleri AyKullaniciSecenekleri::json(const Json &j) {
    AyKullaniciSecenekleri s;
    for (const Json &e : nesneler(azAlan(j, "roles")))
        if (const qint64 id = crI(azAlan(e, "id")); id > 0)
            s.roller.append({id, crS(azAlan(e, "name")), crS(azAlan(e, "description"))});
    for (const Json &e : nesneler(azAlan(j, "departments")))
        if (const qint64 id = crI(azAlan(e, "id")); id > 0)
            s.departmanlar.append({id, crS(azAlan(e, "name"))});
    // A position whose department id is missing or 0 gets none here, which pozisyonlarFor takes as
    // fitting every department.
    for (const Json &e : nesneler(azAlan(j, "positions")))
        if (const qint64 id = crI(azAlan(e, "id")); id > 0)
            s.pozisyonlar.append({id, crS(azAlan(e, "name")), pozitif(azAlan(e, "department_id"))});
    s.katalog = AyYetkiModulu::liste(azAlan(j, "catalog"));
    // JSON object keys are text, so each group id has to be parsed: {"3": [5, 9], "x": [1]} gives
    // only 3 with {5, 9}. A group with an empty list is still inserted, which lets
    // rolHaritasindaVar tell "no rights" from "not in the map". A value that is no object leaves
    // the map empty.
    if (const Json &harita = azAlan(j, "role_permission_map"); harita.is_object())
        for (auto it = harita.begin(); it != harita.end(); ++it) {
            bool tamam = false;
            const qint64 id = QString::fromStdString(it.key()).trimmed().toLongLong(&tamam);
            if (tamam && id >= 1)
                s.rolYetkileri.insert(id, ayKimlikKumesi(it.value()));
        }
    s.kvkkGorur = crB(azAlan(j, "kvkk_gorur"));
    QStringList durumlar;
    for (const Json &e : crL(azAlan(j, "durumlar"))) {
        QString kod;
        if (e.is_object()) {
            // The first key that is not null decides; later keys are not tried even when its text
            // turns out blank, and the entry is then dropped.
            for (const char *a : {"kod", "value", "id"})
                if (const Json &v = azAlan(e, a); !v.is_null()) {
                    kod = crMetin(v).trimmed();
                    break;
                }
        } else {
            kod = crMetin(e).trimmed();
        }
        if (!kod.isEmpty())
            durumlar.append(kod);
    }
    // With no usable code the three defaults of the struct stay, so the form is not left without a
    // status to choose.
    if (!durumlar.isEmpty())
        s.durumlar = durumlar;
    return s;
}

std::optional<AyRol> AyKullaniciSecenekleri::rol(std::optional<qint64> id) const {
    if (id)
        for (const AyRol &r : roller)
            if (r.id == *id)
                return r;
    return std::nullopt;
}

// An empty set comes back for no id, for an unknown group and for a group without rights;
// rolHaritasindaVar separates the last two.
QSet<qint64> AyKullaniciSecenekleri::rolunYetkileri(std::optional<qint64> id) const {
    return id ? rolYetkileri.value(*id) : QSet<qint64>();
}

QList<AyPozisyon> AyKullaniciSecenekleri::pozisyonlarFor(std::optional<qint64> departman) const {
    if (!departman)
        return pozisyonlar;
    QList<AyPozisyon> sonuc;
    // For department 4, positions of 4 and those without a department are kept, in their old
    // order, and one of 7 is left out.
    for (const AyPozisyon &p : pozisyonlar)
        if (!p.departmanId || *p.departmanId == *departman)
            sonuc.append(p);
    return sonuc;
}

AyKullaniciDetay AyKullaniciDetay::json(const Json &j) {
    AyKullaniciDetay d;
    d.id = crI(azAlan(j, "id"));
    d.ad = crS(azAlan(j, "first_name"));
    d.soyad = crS(azAlan(j, "last_name"));
    d.eposta = crS(azAlan(j, "email"));
    // An empty status must not overwrite the struct's "active".
    if (const QString durum = crS(azAlan(j, "status")); !durum.isEmpty())
        d.durum = durum;
    d.telefon = crS(azAlan(j, "phone"));
    d.kullaniciKodu = crS(azAlan(j, "user_login_id"));
    d.sicilNo = crS(azAlan(j, "employee_no"));
    d.iseGiris = crS(azAlan(j, "hire_date"));
    d.sonGiris = crS(azAlan(j, "last_login_at"));
    d.dogumTarihi = crS(azAlan(j, "birth_date"));
    d.tcKimlik = crS(azAlan(j, "tc_kimlik"));
    d.iban = crS(azAlan(j, "iban"));
    d.adres = crS(azAlan(j, "address"));
    d.acilKisi = crS(azAlan(j, "emergency_contact"));
    d.notlar = crS(azAlan(j, "notes"));
    d.kvkkGorur = crB(azAlan(j, "kvkk_gorur"));
    d.kendisi = crB(azAlan(j, "kendisi"));
    d.rolId = pozitif(azAlan(j, "role_id"));
    d.departmanId = pozitif(azAlan(j, "department_id"));
    d.pozisyonId = pozitif(azAlan(j, "position_id"));
    if (const Json &o = azAlan(j, "overrides"); o.is_object())
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool tamam = false;
            const qint64 id = QString::fromStdString(it.key()).trimmed().toLongLong(&tamam);
            const QString deger = crS(it.value());
            // Other values are dropped here, and govde filters by the same two words: {"12":
            // "grant", "15": "other"} keeps only 12.
            if (tamam && id >= 1 && (deger == u"grant" || deger == u"block"))
                d.ozelYetkiler.insert(id, deger);
        }
    d.rolYetkileri = ayKimlikKumesi(azAlan(j, "role_permission_ids"));
    return d;
}

QList<std::pair<QString, QString>> AyKullaniciKaydi::govde() const {
    QList<std::pair<QString, QString>> g;
    const auto ekle = [&g](const char *a, QString d) {
        g.append({QString::fromLatin1(a), std::move(d)});
    };
    if (id > 0)
        ekle("id", QString::number(id));
    ekle("first_name", ad.trimmed());
    ekle("last_name", soyad.trimmed());
    ekle("email", eposta.trimmed());
    ekle("phone", telefon.trimmed());
    if (id <= 0 || !sifre.isEmpty())
        ekle("password", sifre);
    ekle("status", durum);
    ekle("role_id", kimlikMetni(rolId));
    ekle("department_id", kimlikMetni(departmanId));
    ekle("position_id", kimlikMetni(pozisyonId));
    ekle("employee_no", sicilNo.trimmed());
    ekle("hire_date", gunMetni(iseGiris));
    // Without kvkk these four fields are left out altogether; sending them empty would post blanks
    // for values the form may never have received.
    if (kvkk) {
        ekle("birth_date", gunMetni(dogumTarihi));
        ekle("tc_kimlik", tcKimlik.trimmed());
        // The member can't be changed in a const method, so the spaces are taken out of a copy:
        // "TR12 3456" goes out as "TR123456".
        QString i = iban;
        i.remove(QRegularExpression(QStringLiteral("\\s")));
        ekle("iban", i.trimmed());
        ekle("address", adres.trimmed());
    }
    ekle("emergency_contact", acilKisi.trimmed());
    ekle("notes", notlar.trimmed());
    // QMap keeps its keys ascending.
    for (auto it = ozelYetkiler.begin(); it != ozelYetkiler.end(); ++it)
        if (it.value() == u"grant" || it.value() == u"block")
            g.append({QStringLiteral("overrides[%1]").arg(it.key()), it.value()});
    return g;
}

} // namespace tarvix
