#!/usr/bin/env python3
"""Makes the demo company's accounts and what hangs on them: cariler.json, faturalar.json and
cari/*.json. Deterministic (fixed seed): running it again gives the same files. Dates are kept as
days before the stand-in's start ("gun_once"), so the data always looks current.

Balances are not stored except "bakiye" (the palette shows it); the stand-in computes everything
else from the invoices and movements, so balance, summary and statement agree.
"""
import base64
import json
import os
import random

R = random.Random(3030)
KLASOR = os.path.dirname(os.path.abspath(__file__))

# The accounts the palette's tests look for stay as they were, first in the file.
ILK_CARILER = [
    (201, "M-0001", "Şahin Market Ltd. Şti.", "musteri", "İstanbul"),
    (202, "M-0002", "Özgür Bakkaliye", "musteri", "Kocaeli"),
    (203, "M-0003", "Çağlayan Restoran", "musteri", "İstanbul"),
    (204, "M-0004", "Ilgaz Otelcilik A.Ş.", "musteri", "Kastamonu"),
    (251, "T-0001", "Ege Zeytin Üreticileri Koop.", "tedarikci", "İzmir"),
    (252, "T-0002", "Karadeniz Çay Sanayi", "tedarikci", "Rize"),
]
ILK_FATURALAR = [
    (301, "ANG2025000000412", 201, "satis", 12450.0),
    (302, "ANG2025000000413", 204, "satis", 48210.6),
    (303, "EZK2025000001187", 251, "alis", 32400.0),
    (304, "ANG2025000000414", 202, "satis", 2310.0),
]

SOYADLAR = ["Yılmaz", "Kaya", "Demir", "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın", "Özdemir", "Arslan",
            "Doğan", "Kılıç", "Aslan", "Çetin", "Kara", "Koç", "Kurt", "Özkan", "Şimşek", "Polat", "Korkmaz",
            "Erdoğan", "Güneş", "Tekin", "Akın", "Bulut", "Ünal", "Güler", "Karaca", "Eren", "Uçar", "Tunç"]
ADLAR = ["Ahmet", "Mehmet", "Ayşe", "Fatma", "Emine", "Mustafa", "Zeynep", "Elif", "Hüseyin", "Hasan",
         "İbrahim", "İsmail", "Merve", "Büşra", "Ömer", "Yusuf", "Gül", "Hatice", "Can", "Deniz", "Selin", "Burak"]
ALANLAR_MUSTERI = ["Market", "Gıda", "Restoran", "Kafe", "Otelcilik", "Pastanesi", "Kasabı", "Fırını",
                   "Lokantası", "Şarküteri", "Büfe", "Catering", "Mağazacılık", "Eczanesi", "Kırtasiye"]
ALANLAR_TEDARIKCI = ["Un Sanayi", "Süt Ürünleri", "Zeytinyağı", "Ambalaj", "Baharat", "Kuruyemiş",
                     "Temizlik Ürünleri", "Et Entegre", "Tarım Ürünleri", "Meşrubat", "Lojistik", "Kağıt"]
EKLER = ["Ltd. Şti.", "A.Ş.", "Tic. Ltd. Şti.", "San. ve Tic. A.Ş.", ""]
SEHIRLER = [("İstanbul", ["Kadıköy", "Üsküdar", "Beşiktaş", "Şişli", "Bakırköy", "Ümraniye"]),
            ("Ankara", ["Çankaya", "Keçiören", "Yenimahalle"]), ("İzmir", ["Konak", "Bornova", "Karşıyaka"]),
            ("Bursa", ["Osmangazi", "Nilüfer"]), ("Antalya", ["Muratpaşa", "Konyaaltı"]),
            ("Kocaeli", ["İzmit", "Gebze"]), ("Konya", ["Selçuklu", "Meram"]), ("Gaziantep", ["Şahinbey"]),
            ("Eskişehir", ["Tepebaşı", "Odunpazarı"]), ("Trabzon", ["Ortahisar"]), ("Rize", ["Merkez"]),
            ("Kastamonu", ["Merkez"]), ("Mersin", ["Yenişehir"]), ("Kayseri", ["Melikgazi"])]
BANKALAR = ["Ziraat Bankası", "Garanti BBVA", "İş Bankası", "Yapı Kredi", "Akbank", "Halkbank", "VakıfBank",
            "QNB", "Denizbank"]
VERGI_DAIRELERI = ["Kadıköy", "Üsküdar", "Beşiktaş", "Çankaya", "Konak", "Osmangazi", "Muratpaşa", "Selçuk",
                   "Marmara Kurumlar", "Boğaziçi Kurumlar"]
GOREVLER = ["Satın Alma", "Muhasebe", "Genel Müdür", "Depo Sorumlusu", "Satış"]
RENKLER = ["#2563EB", "#059669", "#D97706", "#DC2626", "#7C3AED"]


def tr_ascii(metin):
    return (metin.lower().replace("ç", "c").replace("ğ", "g").replace("ı", "i").replace("ö", "o")
            .replace("ş", "s").replace("ü", "u").replace("i̇", "i").replace(".", "").replace(" ", ""))


def telefon(cep=True):
    if cep:
        return "05%d%d %03d %02d %02d" % (R.randint(3, 5), R.randint(0, 9), R.randint(100, 999),
                                         R.randint(10, 99), R.randint(10, 99))
    return "0%d %03d %02d %02d" % (R.choice([212, 216, 312, 232, 224, 242]), R.randint(200, 999),
                                   R.randint(10, 99), R.randint(10, 99))


def iban():
    return "TR%02d%s" % (R.randint(10, 99), "".join(str(R.randint(0, 9)) for _ in range(22)))


def logo(harfler, renk):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" '
           'rx="14" fill="%s"/><text x="32" y="41" font-family="sans-serif" font-size="24" font-weight="700" '
           'fill="#fff" text-anchor="middle">%s</text></svg>' % (renk, harfler))
    return "data:image/svg+xml;base64," + base64.b64encode(svg.encode()).decode()


KULLANILAN_ADLAR = set()


def ad_uret(tip):
    # Two firms of the same name would only confuse whoever picks one from a list.
    while True:
        if tip == "tedarikci":
            ad = "%s %s %s" % (R.choice(SOYADLAR), R.choice(ALANLAR_TEDARIKCI), R.choice(EKLER[:4]))
        elif R.random() < 0.25:
            ad = "%s %s" % (R.choice(ADLAR), R.choice(SOYADLAR))
            if ad not in KULLANILAN_ADLAR:
                KULLANILAN_ADLAR.add(ad)
                return None, ad  # a person
            continue
        else:
            ad = ("%s %s %s" % (R.choice(SOYADLAR), R.choice(ALANLAR_MUSTERI), R.choice(EKLER))).strip()
        cekirdek = " ".join(ad.split()[:2])
        if cekirdek not in KULLANILAN_ADLAR:
            KULLANILAN_ADLAR.add(cekirdek)
            return ad, None


def cari_uret(cid, kod, unvan, tip, sehir_adi, sira, kisi=None):
    sehir = next((s for s in SEHIRLER if s[0] == sehir_adi), None) or R.choice(SEHIRLER)
    if unvan is None:
        unvan = kisi
    kisa = unvan.split(" ")[0] + " " + unvan.split(" ")[1] if len(unvan.split(" ")) > 2 else unvan
    alan = tr_ascii(unvan.split(" ")[0] + unvan.split(" ")[1] if " " in unvan else unvan)
    c = {
        "id": cid, "cari_kodu": kod, "cari_tipi": tip, "unvan": unvan, "baslik": kisa,
        "adi_soyadi": kisi or "", "durum": "pasif" if (sira > 6 and R.random() < 0.1) else "aktif",
        "sehir": sehir[0], "ilce": R.choice(sehir[1]), "ulke": "Türkiye",
        "posta_kodu": "%05d" % R.randint(1000, 81999),
        "adres": "%s Mah. %s Cad. No:%d" % (R.choice(["Atatürk", "Cumhuriyet", "Yeni", "Fatih", "Hürriyet"]),
                                             R.choice(["İstiklal", "Gazi", "Kızılay", "Bağdat", "Millet"]),
                                             R.randint(1, 180)),
        "telefon": telefon(), "sabit_telefon": telefon(False) if R.random() < 0.6 else "",
        "email": "info@%s.com.tr" % alan if kisi is None else "%s@gmail.com" % tr_ascii(kisi),
        "website": "www.%s.com.tr" % alan if kisi is None and R.random() < 0.5 else "",
        "vergi_no": "%011d" % R.randint(10000000000, 99999999999) if kisi else "%010d" % R.randint(1000000000,
                                                                                                  9999999999),
        "vergi_dairesi": R.choice(VERGI_DAIRELERI),
        "para_birimi": "TRY", "notlar": "",
        "vergiden_muaf": False,
        "acilis_bakiyesi": round(R.choice([0, 0, 0, R.uniform(500, 25000)]) * (-1 if tip == "tedarikci" else 1), 2),
        "risk_limiti": R.choice([0, 0, 25000, 50000, 100000]) if tip != "tedarikci" else 0,
        "sabit_iskonto": R.choice([0, 0, 0, 2.5, 5]),
        "vade_gun": R.choice([0, 15, 30, 30, 45, 60]),
        "yetkili_adi": "%s %s" % (R.choice(ADLAR), R.choice(SOYADLAR)),
        "bankalar": [], "iletisim_kisileri": [], "subeler": [],
        "siniflandirma_1": R.choice([1, 2, 3, 4, None]), "siniflandirma_2": R.choice([11, 12, 13, None, None]),
        "yetkili_calisanlar": R.sample([1, 2, 4], R.randint(0, 2)),
        "olusturma_gun_once": R.randint(420, 900), "guncelleme_gun_once": R.randint(1, 400),
    }
    for _ in range(R.choice([0, 1, 1, 2])):
        c["bankalar"].append({"banka_adi": R.choice(BANKALAR), "iban": iban(), "hesap_sahibi": unvan})
    for i in range(R.choice([0, 1, 2])):
        ad = "%s %s" % (R.choice(ADLAR), R.choice(SOYADLAR))
        c["iletisim_kisileri"].append({"id": cid * 10 + i, "ad_soyad": ad, "gorev": R.choice(GOREVLER),
                                       "eposta": "%s@%s.com.tr" % (tr_ascii(ad.split()[0]), alan),
                                       "telefon": telefon(), "telefon_2": "", "notlar": ""})
    if kisi is None and R.random() < 0.15:
        for i in range(R.randint(1, 3)):
            ilce = R.choice(sehir[1])
            c["subeler"].append({"id": cid * 10 + i, "sube_adi": "%s Şubesi" % ilce, "sube_kodu": "S%02d" % (i + 1),
                                 "yetkili_kisi": "%s %s" % (R.choice(ADLAR), R.choice(SOYADLAR)),
                                 "telefon": telefon(False), "eposta": "", "posta_kodu": c["posta_kodu"],
                                 "sehir": sehir[0], "ilce": ilce, "adres": c["adres"]})
    if kisi is None and R.random() < 0.04:
        harf = "".join(w[0] for w in unvan.split()[:2]).upper()
        c["resim"] = logo(harf, R.choice(RENKLER))
    return c


def main():
    cariler = []
    for sira, (cid, kod, unvan, tip, sehir) in enumerate(ILK_CARILER, 1):
        KULLANILAN_ADLAR.add(" ".join(unvan.split()[:2]))
        cariler.append(cari_uret(cid, kod, unvan, tip, sehir, sira))
    sayac = {"musteri": 4, "tedarikci": 2, "her_ikisi": 0}
    onek = {"musteri": "M", "tedarikci": "T", "her_ikisi": "H"}
    cid = 1000
    for sira in range(len(ILK_CARILER) + 1, 341):
        tip = R.choices(["musteri", "tedarikci", "her_ikisi"], [62, 26, 12])[0]
        sayac[tip] += 1
        cid += 1
        unvan, kisi = ad_uret(tip)
        cariler.append(cari_uret(cid, "%s-%04d" % (onek[tip], sayac[tip]), unvan, tip, None, sira, kisi))

    faturalar, hareketler, teklifler = [], [], []
    fid, hid, tid = 5000, 9000, 7000
    for (fno, faturano, cari_id, tur, tutar) in ILK_FATURALAR:
        faturalar.append({"id": fno, "no": faturano, "cari_id": cari_id, "tur": tur, "gun_once": R.randint(20, 60),
                          "tutar": tutar, "para_birimi": "TRY", "durum_kodu": "100", "odendi": False})
    seri = 1000
    for c in cariler:
        tip = c["cari_tipi"]
        yas = c["olusturma_gun_once"]
        for _ in range(R.randint(0, 8)):
            fid += 1
            seri += 1
            if tip == "musteri":
                tur = "satis"
            elif tip == "tedarikci":
                tur = "alis"
            else:
                tur = R.choice(["satis", "alis"])
            gun = R.randint(0, min(yas - 1, 420))
            usd = R.random() < 0.05
            f = {"id": fid, "no": "%s2026%09d" % ("TRX" if tur == "satis" else "ALS", seri), "cari_id": c["id"],
                 "tur": tur, "gun_once": gun, "tutar": round(R.uniform(300, 60000 if not usd else 4000), 2),
                 "para_birimi": "USD" if usd else "TRY", "durum_kodu": "100", "odendi": False}
            if usd:
                f["kur"] = round(R.uniform(32.5, 41.5), 4)
            if R.random() < 0.05:
                f["durum_kodu"] = "305"
            faturalar.append(f)
            if tur == "satis" and not usd and f["durum_kodu"] != "305" and R.random() < 0.45:
                hid += 1
                odeme_gun = max(0, gun - R.randint(0, 40))
                hareketler.append({"id": hid, "cari_id": c["id"], "tur": "tahsilat", "gun_once": odeme_gun,
                                   "tutar": f["tutar"], "odeme_yontemi": R.choice(["nakit", "havale", "kart"]),
                                   "aciklama": "%s nolu fatura ödemesi" % f["no"], "belge_no": "",
                                   "finans_hesap_id": R.choice([1, 2, 3])})
                f["odendi"] = True
                f["odeme_id"] = hid
                f["odeme_gun_once"] = odeme_gun
        # Collections and payments on account take part of what is open, never more; notes are small.
        acik = {"satis": 0.0, "alis": 0.0}
        for f in faturalar:
            if f["cari_id"] == c["id"] and f["durum_kodu"] != "305" and not f["odendi"]:
                acik[f["tur"]] += f["tutar"] * f.get("kur", 1)
        for _ in range(R.randint(0, 3)):
            if tip == "tedarikci" or (tip == "her_ikisi" and R.random() < 0.5):
                tur = R.choice(["odeme", "odeme", "alacak_fisi"])
                taraf = "alis"
            else:
                tur = R.choice(["tahsilat", "tahsilat", "borc_fisi"])
                taraf = "satis"
            if tur in ("odeme", "tahsilat"):
                if acik[taraf] < 500:
                    continue
                tutar = round(acik[taraf] * R.uniform(0.1, 0.4), 2)
                acik[taraf] -= tutar
            else:
                tutar = round(R.uniform(100, 2500), 2)
            hid += 1
            hareketler.append({"id": hid, "cari_id": c["id"], "tur": tur,
                               "gun_once": R.randint(0, min(yas - 1, 400)),
                               "tutar": tutar,
                               "odeme_yontemi": R.choice(["nakit", "havale", "kart", "cek"]),
                               "aciklama": R.choice(["Hesaba mahsuben", "Cari ödeme", "Fiyat farkı", ""]),
                               "belge_no": "", "finans_hesap_id": R.choice([1, 2, 3, None])})
        if tip != "tedarikci":
            for _ in range(R.choice([0, 0, 1, 2, 3])):
                tid += 1
                teklifler.append({"id": tid, "cari_id": c["id"], "teklif_no": "TKL-2026-%05d" % tid,
                                  "baslik": R.choice(["Yıllık tedarik teklifi", "Kampanya ürünleri",
                                                      "Sezon açılışı", "Toptan fiyat listesi"]),
                                  "gun_once": R.randint(0, 300),
                                  "durum": R.choice(["Taslak", "Gönderildi", "Onaylandı", "Reddedildi"]),
                                  "para_birimi": "TRY", "tutar": round(R.uniform(1000, 90000), 2)})

    # The palette shows the stored balance: the same sum the stand-in computes.
    yon = {"tahsilat": -1, "alacak_fisi": -1, "odeme": 1, "borc_fisi": 1}
    for c in cariler:
        b = c["acilis_bakiyesi"]
        for f in faturalar:
            if f["cari_id"] == c["id"] and f["durum_kodu"] != "305":
                tl = f["tutar"] * f.get("kur", 1)
                b += tl if f["tur"] == "satis" else -tl
        for h in hareketler:
            if h["cari_id"] == c["id"]:
                b += yon[h["tur"]] * h["tutar"]
        c["bakiye"] = round(b, 2)

    def yaz(ad, liste):
        with open(os.path.join(KLASOR, ad), "w", encoding="utf-8") as f:
            if isinstance(liste, list):
                f.write("[\n" + ",\n".join(json.dumps(x, ensure_ascii=False, separators=(",", ":")) for x in liste)
                        + "\n]\n")
            else:
                json.dump(liste, f, ensure_ascii=False, indent=1)
                f.write("\n")

    yaz("cariler.json", cariler)
    yaz("faturalar.json", faturalar)
    yaz("cari/hareketler.json", hareketler)
    yaz("cari/teklifler.json", teklifler)
    yaz("cari/siniflandirma.json", {
        "tip1": [{"id": 1, "baslik": "Perakende", "genel": True}, {"id": 2, "baslik": "Toptan", "genel": True},
                 {"id": 3, "baslik": "HORECA", "genel": False}, {"id": 4, "baslik": "Kurumsal", "genel": False}],
        "tip2": [{"id": 11, "baslik": "Marmara"}, {"id": 12, "baslik": "Ege"}, {"id": 13, "baslik": "İç Anadolu"}]})
    yaz("cari/finans_hesaplari.json", [
        {"id": 1, "ad": "Merkez Kasa", "tur": "kasa", "varsayilan": True},
        {"id": 2, "ad": "Garanti BBVA TL", "tur": "banka", "varsayilan": True},
        {"id": 3, "ad": "Akbank POS", "tur": "pos", "varsayilan": False}])


if __name__ == "__main__":
    main()
