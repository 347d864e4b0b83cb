/*
 * Merges a submitted account form with the stored account, checks the result and writes it into
 * the "cariler" array. cariKaydet works on a copy: the body's keys are laid over it, contact and
 * branch rows get ids, then field errors are gathered and the code is compared with the other
 * accounts. The stored row is replaced, or a new one appended, only after those checks, so a
 * refusal leaves the account as it was. The helpers read ids and texts leniently and derive the
 * next row id and account code.
 */
#include "demo_sunucu/moduller/cari/cari_kayit.h"

#include "demo_sunucu/demo_veri.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvix::demo::cari {

namespace {

// Reads an id held as a number or as text: 12, 12.7 and " 12 " all give 12. Null, unreadable text
// and other types give 0, which the callers count as no id.
qint64 tamSayi(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed().toLongLong();
    return 0;
}

QString metin(const Json &k, const char *a) {
    return jsonMetni(k.value(a, Json())).trimmed();
}

// Ids for rows that came without one, above every id the rows of any account hold.
qint64 yeniSatirId(const Json &cariler, const char *grup) {
    qint64 enBuyuk = 0;
    for (const Json &c : cariler)
        for (const Json &s : c.value(grup, Json::array()))
            enBuyuk = std::max(enBuyuk, tamSayi(s.value("id", Json())));
    return enBuyuk + 1;
}

// Copies the object rows of one group and drops everything else. Rows whose id is missing, zero or
// negative are numbered on from the highest stored one: with 7 the highest, ids 3, none and 0
// become 3, 8 and 9.
Json satirlar(const Json &cariler, const Json &gelen, const char *grup) {
    Json sonuc = Json::array();
    if (!gelen.is_array())
        return sonuc;
    qint64 sonraki = yeniSatirId(cariler, grup);
    for (Json s : gelen) {
        if (!s.is_object())
            continue;
        if (tamSayi(s.value("id", Json())) <= 0)
            s["id"] = sonraki++;
        sonuc.push_back(std::move(s));
    }
    return sonuc;
}

// Next free number within the prefix of the account type: M-0007 and M-0012 give M-0013, so gaps
// are not refilled. A code whose rest is not a number counts as 0. Four digits is the least width,
// so 10000 gives M-10000.
QString siradakiKod(const Json &cariler, const QString &tip) {
    const QString onek = tip == u"tedarikci"   ? QStringLiteral("T-")
                         : tip == u"her_ikisi" ? QStringLiteral("H-")
                                               : QStringLiteral("M-");
    int enBuyuk = 0;
    for (const Json &c : cariler) {
        const QString kod = metin(c, "cari_kodu");
        if (kod.startsWith(onek))
            enBuyuk = std::max(enBuyuk, kod.mid(onek.size()).toInt());
    }
    return onek + QStringLiteral("%1").arg(enBuyuk + 1, 4, 10, QLatin1Char('0'));
}

// Checks the shape only, not the check digits. Spaces and lower case letters fail, and a TR number
// must have exactly 26 characters.
bool ibanGecerli(const QString &iban) {
    static const QRegularExpression kDesen(QStringLiteral("^[A-Z]{2}\\d{2}[A-Z0-9]{11,30}$"));
    return kDesen.match(iban).hasMatch() && (!iban.startsWith(u"TR") || iban.size() == 26);
}

} // namespace

std::variant<qint64, DemoYanit> cariKaydet(DemoVeri &veri, const Json &govde, std::optional<qint64> id) {
    if (!govde.is_object())
        return zarfHata(422, QStringLiteral("Geçersiz istek."));
    Json &cariler = veri.belge(QStringLiteral("cariler"));
    if (!cariler.is_array())
        cariler = Json::array();
    // Points into cariler, which is why the array is put in order first. It stays usable because
    // nothing is appended before the update branch returns.
    Json *mevcut = id ? veri.kayit(QStringLiteral("cariler"), Json(*id)) : nullptr;
    if (id && !mevcut)
        return zarfHata(404, QStringLiteral("Cari bulunamadı."));

    Json c = mevcut ? *mevcut : Json::object();
    for (auto it = govde.begin(); it != govde.end(); ++it) {
        if (it.key() == "ad" || it.key() == "id" || it.key() == "durum" || it.key() == "bakiye")
            continue;
        c[it.key()] = it.value();
    }
    // The short name becomes the stored "baslik" unless the body brings its own.
    if (govde.contains("ad") && !govde.contains("baslik"))
        c["baslik"] = govde["ad"];
    c["bankalar"] = c.value("bankalar", Json::array());
    c["iletisim_kisileri"] =
        satirlar(cariler, c.value("iletisim_kisileri", Json::array()), "iletisim_kisileri");
    c["subeler"] = satirlar(cariler, c.value("subeler", Json::array()), "subeler");

    // The checks look at the merged account, so an update may leave out the name if a stored one
    // remains. Errors are gathered so that one answer names every failing field.
    Json hatalar = Json::object();
    if (metin(c, "baslik").isEmpty() && metin(c, "unvan").isEmpty() && metin(c, "adi_soyadi").isEmpty())
        hatalar["ad"] = "Cari adı zorunludur.";
    const QString tip = metin(c, "cari_tipi");
    if (!tip.isEmpty() && tip != u"musteri" && tip != u"tedarikci" && tip != u"her_ikisi")
        hatalar["cari_tipi"] = "Geçersiz cari tipi.";
    if (const Json &r = c.value("risk_limiti", Json()); r.is_number() && r.get<double>() < 0)
        hatalar["kredi_limiti"] = "Kredi limiti eksi olamaz.";
    int sira = 0;
    for (const Json &b : c["bankalar"]) {
        const QString iban = metin(b, "iban");
        if (!iban.isEmpty() && !ibanGecerli(iban))
            hatalar[std8(QStringLiteral("bankalar.%1.iban").arg(sira))] = "Geçerli bir IBAN girin.";
        ++sira;
    }
    if (!hatalar.empty())
        return zarfHata(422, QStringLiteral("Formda hatalı alanlar var."),
                        {{"data", {{"hatalar", hatalar}}}});

    const QString kod = metin(c, "cari_kodu");
    if (!kod.isEmpty()) {
        for (const Json &k : cariler)
            if (&k != mevcut && metin(k, "cari_kodu").compare(kod, Qt::CaseInsensitive) == 0)
                return zarfHata(409, QStringLiteral("Bu cari kodu başka bir caride kullanılıyor."));
    }

    c["guncelleme_gun_once"] = 0;
    if (mevcut) {
        *mevcut = std::move(c);
        return *id;
    }
    qint64 yeniId = 0;
    for (const Json &k : cariler)
        yeniId = std::max(yeniId, tamSayi(k.value("id", Json())));
    ++yeniId;
    c["id"] = yeniId;
    // The type must be settled before the code, whose prefix depends on it: no type means
    // "musteri" and so an M- code.
    if (tip.isEmpty())
        c["cari_tipi"] = "musteri";
    if (kod.isEmpty())
        c["cari_kodu"] = std8(siradakiKod(cariler, metin(c, "cari_tipi")));
    c["durum"] = "aktif";
    c["olusturma_gun_once"] = 0;
    cariler.push_back(std::move(c));
    return yeniId;
}

} // namespace tarvix::demo::cari
