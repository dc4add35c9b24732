<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Skytorq</name>
    <message>
        <source>Inclinazione piano</source>
        <translation>tilt-up</translation>
    </message>
    <message>
        <source>Spostamento del baricentro delle masse</source>
        <translation>Center of gravity of the masses</translation>
    </message>
    <message>
        <source>Skytorq status</source>
        <translation>Skytorq status</translation>
    </message>
    <message>
        <source>Tensione banco [V]:</source>
        <translation>Bench voltage [V]:</translation>
    </message>
    <message>
        <source>Corrente banco [mA]:</source>
        <translation>Bench current [mA]:</translation>
    </message>
    <message>
        <source>Eliche sulla testa [%]:</source>
        <translation>Propellers over the head [%]:</translation>
    </message>
    <message>
        <source>Perdite testa [V]:</source>
        <translation>Head losses [V]:</translation>
    </message>
    <message>
        <source>Perdite testa [W]:</source>
        <translation>Head losses [W]:</translation>
    </message>
    <message>
        <source>Perdite testa [%]:</source>
        <translation>Head losses [%]:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Tempo di test</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>Skytorq</source>
        <translation>Skytorq</translation>
    </message>
    <message>
        <source>Baricentro</source>
        <translation>Center of gravity</translation>
    </message>
    <message>
        <source>Certif.dati</source>
        <translation>Data input</translation>
    </message>
    <message>
        <source>Certif.misure</source>
        <translation>Measures table</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Grafics</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>Meas.details</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LogBook</source>
        <translation>LogBook</translation>
    </message>
    <message>
        <source>Calibrazione</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Com:</source>
        <translation>Com:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Salva cfg</source>
        <translation>Save config</translation>
    </message>
    <message>
        <source>Leggi cfg</source>
        <translation>Load config</translation>
    </message>
    <message>
        <source>Nuovo lavoro</source>
        <translation>New data</translation>
    </message>
    <message>
        <source>Importa dati</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Leggi dati</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>Salva dati</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Stampa dati</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>Esporta dati CSV</source>
        <translation>CSV data export</translation>
    </message>
    <message>
        <source>Richiedi certificato</source>
        <translation>Request Certif.</translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <translation>Send file to server</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esci veloce</source>
        <translation>Quick exit</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>equilibra</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Leggi da Testa</source>
        <translation>Load from head</translation>
    </message>
    <message>
        <source>Leggi Testa data</source>
        <translation>Load data head</translation>
    </message>
    <message>
        <source>Salva in Testa </source>
        <translation>Save to head</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Centra bolla</source>
        <translation>Level Zeroing</translation>
    </message>
    <message>
        <source>Azzera forze</source>
        <translation>Zeroing</translation>
    </message>
    <message>
        <source>Azzera corrente</source>
        <translation>Current Zeroing</translation>
    </message>
    <message>
        <source>Azzera offset</source>
        <translation>Abs.values</translation>
    </message>
    <message>
        <source>Imposta il peso drone</source>
        <translation>Set drones weight</translation>
    </message>
    <message>
        <source>Azzera con peso</source>
        <translation>Zeroing with drone</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Esempio</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Vista Ridotta</source>
        <translation>Reduced view</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Fiera</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Colori testo</source>
        <translation>Text colours</translation>
    </message>
    <message>
        <source>Colore campi editabili</source>
        <translation>Editable fields colour</translation>
    </message>
    <message>
        <source>Colore campi non editabili</source>
        <translation>Read-only fields colour</translation>
    </message>
    <message>
        <source>Colore sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Colore descrizioni</source>
        <translation>Descriptions colour</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Carica file</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Comprimi</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancella riga</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Acquisisci</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <source>Calcolo fdt</source>
        <translation>Compute fdt</translation>
    </message>
    <message>
        <source>Tensione: [V]</source>
        <translation>Voltage: [V]</translation>
    </message>
    <message>
        <source>Corrente [A]</source>
        <translation>Current [A]</translation>
    </message>
    <message>
        <source>Potenza [W]:</source>
        <translation>Power [W]:</translation>
    </message>
    <message>
        <source>Energia [Wh]:</source>
        <translation>Energy [Wh]:</translation>
    </message>
    <message>
        <source>Capacità [mAh]:</source>
        <translation>Capacity [mAh]:</translation>
    </message>
    <message>
        <source>Efficienza [%]:</source>
        <translation>Efficiency [%]:</translation>
    </message>
    <message>
        <source>Pressione [mBar]:</source>
        <translation>Pressure [mBar]:</translation>
    </message>
    <message>
        <source>Temperatura:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Perdite cavi[W]:</source>
        <translation>Cable losses [W]:</translation>
    </message>
    <message>
        <source>Perdite conn.[W]:</source>
        <translation>Plug losses [W]:</translation>
    </message>
    <message>
        <source>Perdite centr.[W]:</source>
        <translation>Controller losses [W]:</translation>
    </message>
    <message>
        <source>Perdite tot. [W]:</source>
        <translation>Total losses [W]:</translation>
    </message>
    <message>
        <source>Potenza spec. [W/kgf]</source>
        <translation>Spec. power [W/kgf]</translation>
    </message>
    <message>
        <source>Indice SK [mN/W]: </source>
        <translation>SK Index [mN/W]: </translation>
    </message>
    <message>
        <source>Beccheggio [gradi]:</source>
        <translation>Pitch [degrees]:</translation>
    </message>
    <message>
        <source>Rollio [gradi]:</source>
        <translation>Roll [degrees]:</translation>
    </message>
    <message>
        <source>Delta Forza X [kgf]:</source>
        <translation>Delta load X [kgf]:</translation>
    </message>
    <message>
        <source>Delta Forza Y [kgf]:</source>
        <translation>Delta load Y [kgf]:</translation>
    </message>
    <message>
        <source>Delta Forza XY [kgf]:</source>
        <translation>Delta load XY [kgf]:</translation>
    </message>
    <message>
        <source>Direzione [gradi]:</source>
        <translation>Direction [degrees]:</translation>
    </message>
    <message>
        <source>Forza Z [kgf]:</source>
        <translation>Load Z [kgf]:</translation>
    </message>
    <message>
        <source>Spinta Z [kgf]:</source>
        <translation>Thrust Z [kgf]:</translation>
    </message>
    <message>
        <source>Rumorosità [dB]:</source>
        <translation>Noise [dB]:</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Nom.</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Peso drone</source>
        <translation>Drone weight</translation>
    </message>
    <message>
        <source>Peso [g]</source>
        <translation>Weight [g]</translation>
    </message>
    <message>
        <source>Peso max</source>
        <translation>Max weight</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Payload</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>Payload [g]</source>
        <translation>Payload [g]</translation>
    </message>
    <message>
        <source>Payload max</source>
        <translation>Max payload</translation>
    </message>
    <message>
        <source>Carico massimo misurabile prima che il drone sollevi la testa</source>
        <translation>Largest load measurable before the drone lifts the head</translation>
    </message>
    <message>
        <source>Freeze 1</source>
        <translation>Freeze 1</translation>
    </message>
    <message>
        <source>Freeze 2</source>
        <translation>Freeze 2</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Disabilita attenuazione</source>
        <translation>Disable attenuation</translation>
    </message>
    <message>
        <source>Non corregge la spinta per le eliche che coprono la testa</source>
        <translation>Does not correct the thrust for the propellers over the head</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>RX: 0 s/s</source>
        <translation>RX: 0 s/s</translation>
    </message>
    <message>
        <source>Numero di pacchetti al secondo</source>
        <translation>Packet per second</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Invia dati</source>
        <translation>Send data</translation>
    </message>
    <message>
        <source>Alimentazione drone</source>
        <translation>Power supply of drone</translation>
    </message>
    <message>
        <source>Attendere ...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Skytorq drone test bench
support@skytorq.example</source>
        <translation>Skytorq drone test bench
support@skytorq.example</translation>
    </message>
    <message>
        <source>Strain Gage</source>
        <translation>Strain Gage</translation>
    </message>
    <message>
        <source>Forza ortogonale al trasduttore [gr]</source>
        <translation>Hortogonal load on the strain gage [gr]</translation>
    </message>
    <message>
        <source>Offset forza ortogonale al trasduttore [gr]</source>
        <translation>Offset hortogonal load [gr]</translation>
    </message>
    <message>
        <source>Forza - offset ortogonale al trasd.[gr]</source>
        <translation>Load - offset [gr]</translation>
    </message>
    <message>
        <source>Forza Z [gr]</source>
        <translation>Load Z [gr]</translation>
    </message>
    <message>
        <source>Forza XY [gr]</source>
        <translation>Load XY [gr]</translation>
    </message>
    <message>
        <source>Inclinazione strain gage [°]</source>
        <translation>Strain gage tilt [°]</translation>
    </message>
    <message>
        <source>Deformazione molla [mm]</source>
        <translation>Spring's deformation [mm]</translation>
    </message>
    <message>
        <source>Spostamento verticale [mm]</source>
        <translation>Vertical movement [mm]</translation>
    </message>
    <message>
        <source>Forza sulla molla [gr]</source>
        <translation>Spring's load [gr]</translation>
    </message>
    <message>
        <source>Forza orizzontale sulla testa [gr]</source>
        <translation>Horizzontal load on the head [gr]</translation>
    </message>
    <message>
        <source>Dettaglio pesata</source>
        <translation>Weighing detail</translation>
    </message>
    <message>
        <source>Forza verticale 3 molle</source>
        <translation>Vertical load 3 springs</translation>
    </message>
    <message>
        <source>Forza reazione molla</source>
        <translation>Spring reaction load</translation>
    </message>
    <message>
        <source>Peso testa di misura</source>
        <translation>Measuring head weight</translation>
    </message>
    <message>
        <source>Tara (Offset)</source>
        <translation>Tare (Offset)</translation>
    </message>
    <message>
        <source>Peso sulla testa </source>
        <translation>Weight on the head </translation>
    </message>
    <message>
        <source>Sommatoria sensori forza </source>
        <translation>Sum of the load sensors </translation>
    </message>
    <message>
        <source>Recupero errori </source>
        <translation>Error recovery </translation>
    </message>
    <message>
        <source>Peso risultante [g] </source>
        <translation>Resulting weight [g] </translation>
    </message>
    <message>
        <source>Flusso dati:</source>
        <translation>Data stream:</translation>
    </message>
    <message>
        <source>Baricentro delle masse</source>
        <translation>Center of gravity of the masses</translation>
    </message>
    <message>
        <source>Spinta [kgf]</source>
        <translation>Thrust [kgf]</translation>
    </message>
    <message>
        <source>Potenza [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Tensione [V]</source>
        <translation>Voltage [V]</translation>
    </message>
    <message>
        <source>Inerziale</source>
        <translation>Inertial</translation>
    </message>
    <message>
        <source>Zero X</source>
        <translation>Zero X</translation>
    </message>
    <message>
        <source>Zero Y</source>
        <translation>Zero Y</translation>
    </message>
    <message>
        <source>1. Pesare un braccetto ed inserire il peso</source>
        <translation>1. Weigh one arm and enter its weight</translation>
    </message>
    <message>
        <source>2. Poggiare la testa di misura con i braccetti su tre bilance di precisione</source>
        <translation>2. Lay the measuring head with its arms on three precision scales</translation>
    </message>
    <message>
        <source>4. Poggiare un peso vicino al fondoscala della testa di misura, più centrato possibile</source>
        <translation>4. Lay a weight near the head's full scale, as centred as possible</translation>
    </message>
    <message>
        <source>6. Se nessun errore è apparso premere conferma</source>
        <translation>6. If no error appeared press confirm</translation>
    </message>
    <message>
        <source>7. Poggiare un peso noto e verificare la rispondenza</source>
        <translation>7. Lay a known weight and check the reading</translation>
    </message>
    <message>
        <source>Calibrazione celle di carico sui bracci</source>
        <translation>Load cells on the arm calibration</translation>
    </message>
    <message>
        <source>Sens.1</source>
        <translation>Sens.1</translation>
    </message>
    <message>
        <source>Sens.2</source>
        <translation>Sens.2</translation>
    </message>
    <message>
        <source>Sens.3</source>
        <translation>Sens.3</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Adc</source>
        <translation>Adc</translation>
    </message>
    <message>
        <source>Peso 1 gr</source>
        <translation>Weight 1 gr</translation>
    </message>
    <message>
        <source>Acq. 1</source>
        <translation>Acq. 1</translation>
    </message>
    <message>
        <source>Peso 2 gr</source>
        <translation>Weight 2 gr</translation>
    </message>
    <message>
        <source>Acq. 2</source>
        <translation>Acq. 2</translation>
    </message>
    <message>
        <source>new m</source>
        <translation>new m</translation>
    </message>
    <message>
        <source>new q</source>
        <translation>new q</translation>
    </message>
    <message>
        <source>new n0</source>
        <translation>new n0</translation>
    </message>
    <message>
        <source>forza gr</source>
        <translation>Thrust gr</translation>
    </message>
    <message>
        <source>Peso braccetto</source>
        <translation>Arm weight</translation>
    </message>
    <message>
        <source>Acquisizione 1</source>
        <translation>Acquisition 1</translation>
    </message>
    <message>
        <source>Acquisizione 2</source>
        <translation>Acquisition 2</translation>
    </message>
    <message>
        <source>CalcoloSG</source>
        <translation>CalcoloSG</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Procedura di calibrazione</source>
        <translation>Calibration procedure</translation>
    </message>
    <message>
        <source>Calibrazione cella di carico inferiore</source>
        <translation>Lower load cell calibration</translation>
    </message>
    <message>
        <source>Peso 1 [g]</source>
        <translation>Weight 1 [g]</translation>
    </message>
    <message>
        <source>Peso 2 [g]</source>
        <translation>Weight 2 [g]</translation>
    </message>
    <message>
        <source>nuovo m</source>
        <translation>new m</translation>
    </message>
    <message>
        <source>nuovo n0</source>
        <translation>new n0</translation>
    </message>
    <message>
        <source>F4 [g] =</source>
        <translation>F4 [g] =</translation>
    </message>
    <message>
        <source>x (</source>
        <translation>x (</translation>
    </message>
    <message>
        <source>Calibrazione sensore corrente</source>
        <translation>Current calibration</translation>
    </message>
    <message>
        <source>Corrente [mA]</source>
        <translation>Current [mA]</translation>
    </message>
    <message>
        <source>x(0 -</source>
        <translation>x(0 -</translation>
    </message>
    <message>
        <source>I [mA] =</source>
        <translation>I [mA] =</translation>
    </message>
    <message>
        <source>Calibrazione sensore tensione</source>
        <translation>Voltage calibration</translation>
    </message>
    <message>
        <source>Tensione [mV]</source>
        <translation>Voltage [mV]</translation>
    </message>
    <message>
        <source>Acquisizione</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>x(0</source>
        <translation>x(0</translation>
    </message>
    <message>
        <source>V [mV] =</source>
        <translation>V [mV] =</translation>
    </message>
    <message>
        <source>Recupero errori</source>
        <translation>Error recovery</translation>
    </message>
    <message>
        <source>Peso noto [g]</source>
        <translation>Known weight [g]</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Scrive la calibrazione nella testa di misura</source>
        <translation>Writes the calibration into the measuring head</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Dettaglio</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nominativo</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indirizzo e città</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Codice cliente</source>
        <translation>Customer code</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Drones</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Seriale</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Num.eliche</source>
        <translation>Propellers</translation>
    </message>
    <message>
        <source>Dia assi rot.</source>
        <translation>Rotor dia</translation>
    </message>
    <message>
        <source>Dia eliche</source>
        <translation>Propell.dia</translation>
    </message>
    <message>
        <source>Frame dia</source>
        <translation>Frame dia</translation>
    </message>
    <message>
        <source>Frame spess.</source>
        <translation>Frame thick.</translation>
    </message>
    <message>
        <source>Ingom. max</source>
        <translation>Max size</translation>
    </message>
    <message>
        <source>Perdite frame</source>
        <translation>Frame losses</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Spinta persa sui bracci del frame</source>
        <translation>Thrust lost on the frame's arms</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Batteria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Tipo batteria</source>
        <translation>Battery type</translation>
    </message>
    <message>
        <source>Celle</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Batt.cap.</source>
        <translation>Batt.cap.</translation>
    </message>
    <message>
        <source>Batt.C</source>
        <translation>Batt.C</translation>
    </message>
    <message>
        <source>Batt.C max</source>
        <translation>Batt.C max</translation>
    </message>
    <message>
        <source>Peso batt.</source>
        <translation>Batt.weight</translation>
    </message>
    <message>
        <source>Batt.voltage</source>
        <translation>Batt.voltage</translation>
    </message>
    <message>
        <source>Batt.spunto</source>
        <translation>Inrush batt.</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Foto del drone</source>
        <translation>Drone pictures</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dim [K]</source>
        <translation>Size [K]</translation>
    </message>
    <message>
        <source>Resistenza cavi</source>
        <translation>Cable resistance</translation>
    </message>
    <message>
        <source>Cavi</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Sez.</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Qtà</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>ro</source>
        <translation>ro</translation>
    </message>
    <message>
        <source>R [ohm]</source>
        <translation>R [ohm]</translation>
    </message>
    <message>
        <source>Cavi motore</source>
        <translation>Motor cable</translation>
    </message>
    <message>
        <source>Cavi batteria</source>
        <translation>Battery cable</translation>
    </message>
    <message>
        <source>R cavi</source>
        <translation>R cables</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>Lungh. mm, Sez. mm², ro ohm·mm²/m</source>
        <translation>Length mm, Section mm², ro ohm·mm²/m</translation>
    </message>
    <message>
        <source>Resistenza connettori</source>
        <translation>Plug resistance</translation>
    </message>
    <message>
        <source>Connettori</source>
        <translation>Plugs</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>R[ohm]</source>
        <translation>R[ohm]</translation>
    </message>
    <message>
        <source>Conn.motore</source>
        <translation>Motor plugs</translation>
    </message>
    <message>
        <source>Conn. batteria</source>
        <translation>Battery plugs</translation>
    </message>
    <message>
        <source>R connettori</source>
        <translation>R plugs</translation>
    </message>
    <message>
        <source>R di un connettore per la quantità</source>
        <translation>R of one plug times the quantity</translation>
    </message>
    <message>
        <source>Componenti</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Realease</translation>
    </message>
    <message>
        <source>Motori</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Eliche</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Imu</source>
        <translation>Imu</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Ricevitore</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>Telecomando</source>
        <translation>TX radio</translation>
    </message>
    <message>
        <source>Blue -&gt; Spinta [gr]  / Red -&gt; Spinta specifica Isk [mN/w]</source>
        <translation>Blue -&gt; Thrust [gr]  / Red -&gt; Specific thrust Isk [mN/w]</translation>
    </message>
    <message>
        <source>Potenza assorbita [W]</source>
        <translation>Electric power [W]</translation>
    </message>
    <message>
        <source>Potenza specifica [W/kg]</source>
        <translation>Specific power [W/kg]</translation>
    </message>
    <message>
        <source>Umidità</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Rumore</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Strain4</source>
        <translation>Strain4</translation>
    </message>
    <message>
        <source>Strain1</source>
        <translation>Strain1</translation>
    </message>
    <message>
        <source>Strain2</source>
        <translation>Strain2</translation>
    </message>
    <message>
        <source>Strain3</source>
        <translation>Strain3</translation>
    </message>
    <message>
        <source>Acc.X</source>
        <translation>Acc.X</translation>
    </message>
    <message>
        <source>Acc.Y</source>
        <translation>Acc.Y</translation>
    </message>
    <message>
        <source>Acc.Z</source>
        <translation>Acc.Z</translation>
    </message>
    <message>
        <source>Bussola X</source>
        <translation>Compass X</translation>
    </message>
    <message>
        <source>Bussola Y</source>
        <translation>Compass Y</translation>
    </message>
    <message>
        <source>Bussola Z</source>
        <translation>Compass Z</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>Gyro Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>Gyro Z</translation>
    </message>
    <message>
        <source>Temp.aria</source>
        <translation>Air temp.</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Tensione Banco</source>
        <translation>Bench voltage</translation>
    </message>
    <message>
        <source>Corrente Banco</source>
        <translation>Bench current</translation>
    </message>
    <message>
        <source>Tensione Drone</source>
        <translation>Drone voltage</translation>
    </message>
    <message>
        <source>Corrente Drone</source>
        <translation>Drone current</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Offset cella di carico 1</source>
        <translation>Load cell 1 offset</translation>
    </message>
    <message>
        <source>Offset cella di carico 2</source>
        <translation>Load cell 2 offset</translation>
    </message>
    <message>
        <source>Offset cella di carico 3</source>
        <translation>Load cell 3 offset</translation>
    </message>
    <message>
        <source>m cella di carico 1</source>
        <translation>Load cell 1 m</translation>
    </message>
    <message>
        <source>m cella di carico 2</source>
        <translation>Load cell 2 m</translation>
    </message>
    <message>
        <source>m cella di carico 3</source>
        <translation>Load cell 3 m</translation>
    </message>
    <message>
        <source>Diametro testa</source>
        <translation>Head diameter</translation>
    </message>
    <message>
        <source>Peso testa</source>
        <translation>Head weight</translation>
    </message>
    <message>
        <source>Massima forza sensore</source>
        <translation>Sensor max load</translation>
    </message>
    <message>
        <source>Massimo carico</source>
        <translation>Max load</translation>
    </message>
    <message>
        <source>Resistenza testa (mOhm]</source>
        <translation>Head resistance (mOhm]</translation>
    </message>
    <message>
        <source>n0 corrente</source>
        <translation>Current n0</translation>
    </message>
    <message>
        <source>m corrente</source>
        <translation>Current m</translation>
    </message>
    <message>
        <source>m tensione</source>
        <translation>Voltage m</translation>
    </message>
    <message>
        <source>peso braccetti</source>
        <translation>arms weight</translation>
    </message>
    <message>
        <source>lunghezza braccetti</source>
        <translation>arms length</translation>
    </message>
    <message>
        <source>m cella di carico 4</source>
        <translation>Load cell 4 m</translation>
    </message>
    <message>
        <source>Offset cella di carico 4</source>
        <translation>Load cell 4 offset</translation>
    </message>
    <message>
        <source>Coefficiente correttivo</source>
        <translation>Correction factor</translation>
    </message>
    <message>
        <source>aux</source>
        <translation>aux</translation>
    </message>
    <message>
        <source>Dati dalla testa di misura</source>
        <translation>Data from measure head</translation>
    </message>
    <message>
        <source>Canale</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Parametri della testa di misura</source>
        <translation>Parameters of the measure head</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Parametro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Leggi</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Scrivi</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Autonomia</source>
        <translation>Autonomy</translation>
    </message>
    <message>
        <source>Perdite frame [%]</source>
        <translation>Frame losses [%]</translation>
    </message>
    <message>
        <source>Rumorosità</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Rumorosità max</source>
        <translation>Max noise</translation>
    </message>
    <message>
        <source>db</source>
        <translation>db</translation>
    </message>
    <message>
        <source>Nota dell'operatore</source>
        <translation>Operator's note</translation>
    </message>
    <message>
        <source>Cartella certificati</source>
        <translation>Certificate's folder</translation>
    </message>
    <message>
        <source>Nome certificato</source>
        <translation>Certificate name</translation>
    </message>
    <message>
        <source>Colore testo</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Configurazione banco</source>
        <translation>Bench configuration</translation>
    </message>
    <message>
        <source>Testa 1K</source>
        <translation>Head 1K</translation>
    </message>
    <message>
        <source>Testa 4K</source>
        <translation>Head 4K</translation>
    </message>
    <message>
        <source>Testa 15K</source>
        <translation>Head 15K</translation>
    </message>
    <message>
        <source>Testa di misura utilizzata</source>
        <translation>Measuring head in use</translation>
    </message>
    <message>
        <source>Dia testa [mm]</source>
        <translation>Head dia [mm]</translation>
    </message>
    <message>
        <source>Peso testa [gr]</source>
        <translation>Head weight [gr]</translation>
    </message>
    <message>
        <source>Peso tara [gr]</source>
        <translation>Tare weight [gr]</translation>
    </message>
    <message>
        <source>Peso braccetti [gr]</source>
        <translation>Arms weight [gr]</translation>
    </message>
    <message>
        <source>Braccio [mm]</source>
        <translation>Arm [mm]</translation>
    </message>
    <message>
        <source>Lunghezza braccetto dal centro della testa [mm]</source>
        <translation>Arms length from center of head [mm]</translation>
    </message>
    <message>
        <source>Res.[mohm]</source>
        <translation>Res.[mohm]</translation>
    </message>
    <message>
        <source>max forza sens_</source>
        <translation>lim.sensor</translation>
    </message>
    <message>
        <source>Peso max [g]</source>
        <translation>Max weight[g]</translation>
    </message>
    <message>
        <source>Peso max drone [grammi]</source>
        <translation>Max weight drone [grams]</translation>
    </message>
    <message>
        <source>Seriale testa</source>
        <translation>Head serial</translation>
    </message>
    <message>
        <source>Versione fw</source>
        <translation>fw release</translation>
    </message>
    <message>
        <source>Data fw</source>
        <translation>fw date</translation>
    </message>
    <message>
        <source>Cattura il peso della testa di misura</source>
        <translation>Captures the weight of the measuring head</translation>
    </message>
    <message>
        <source>Lettera tipo testa</source>
        <translation>Head type letter</translation>
    </message>
    <message>
        <source>Base 1 metro</source>
        <translation>Base 1 meter</translation>
    </message>
    <message>
        <source>Base 2 metro</source>
        <translation>Base 2 meter</translation>
    </message>
    <message>
        <source>Base 3 metro</source>
        <translation>Base 3 meter</translation>
    </message>
    <message>
        <source>H0 [mm]</source>
        <translation>H0 [mm]</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Peso banco [gr]</source>
        <translation>Bench weight [gr]</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Catena piccola</source>
        <translation>Small chain</translation>
    </message>
    <message>
        <source>Catena normale</source>
        <translation>Normal chain</translation>
    </message>
    <message>
        <source>Spess. [mm]</source>
        <translation>Thick. [mm]</translation>
    </message>
    <message>
        <source>n.maglie</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Maglia h [mm]</source>
        <translation>Link h [mm]</translation>
    </message>
    <message>
        <source>Catena L [mm]</source>
        <translation>Chain L [mm]</translation>
    </message>
    <message>
        <source>Peso catena [gr]</source>
        <translation>Chain weight [gr]</translation>
    </message>
    <message>
        <source>Molla piccola</source>
        <translation>Small spring</translation>
    </message>
    <message>
        <source>Molla media</source>
        <translation>Medium spring</translation>
    </message>
    <message>
        <source>Molla grande</source>
        <translation>Big spring</translation>
    </message>
    <message>
        <source>Dia ext [mm]</source>
        <translation>Dia ext [mm]</translation>
    </message>
    <message>
        <source>Dia int [mm]</source>
        <translation>Dia int [mm]</translation>
    </message>
    <message>
        <source>L [mm]</source>
        <translation>L [mm]</translation>
    </message>
    <message>
        <source>K=-F/s</source>
        <translation>K=-F/s</translation>
    </message>
    <message>
        <source>L.Spirale</source>
        <translation>Coil L</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Peso molla [gr]</source>
        <translation>Spring weight [gr]</translation>
    </message>
    <message>
        <source>Peso totale banco [kg]</source>
        <translation>Total bench weight [kg]</translation>
    </message>
    <message>
        <source>Unità di misura</source>
        <translation>Unit of measure</translation>
    </message>
    <message>
        <source>MKS</source>
        <translation>MKS</translation>
    </message>
    <message>
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message>
        <source>Testa di misura</source>
        <translation>Measuring head</translation>
    </message>
    <message>
        <source>Tipo testa</source>
        <translation>Head type</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Tipo base</source>
        <translation>Base type</translation>
    </message>
    <message>
        <source>Catena</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Tipo catena</source>
        <translation>Chain type</translation>
    </message>
    <message>
        <source>Molla</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Tipo molla</source>
        <translation>Spring type</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Indirizzo IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Nominativo operatore</source>
        <translation>Operator's name</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Immagine fiera</source>
        <translation>Fair picture</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Impostazioni soglie</source>
        <translation>Threshold settings</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Angolo molle</source>
        <translation>Springs angle</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Indice SK [mN/W]</source>
        <translation>SK Index [gf/W]</translation>
    </message>
    <message>
        <source>Forza X [gf]</source>
        <translation>X load [gf]</translation>
    </message>
    <message>
        <source>Forza Y [gf]</source>
        <translation>Y load [gf]</translation>
    </message>
    <message>
        <source>Forza Z [gf]</source>
        <translation>Z load [gf]</translation>
    </message>
    <message>
        <source>Periodo [s]</source>
        <translation>Period [s]</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Bip enable</source>
        <translation>Beep enable</translation>
    </message>
    <message>
        <source>Stran gauge inferiore</source>
        <translation>Lower strain gauge</translation>
    </message>
    <message>
        <source>Marca drone</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Peso drone [Kgf]</source>
        <translation>Drone weight [Kgf]</translation>
    </message>
    <message>
        <source>Tensione batteria [V]</source>
        <translation>Batteria voltage [V]</translation>
    </message>
    <message>
        <source>Capacità batteria [mAh]</source>
        <translation>Batteria capacity [mAh]</translation>
    </message>
    <message>
        <source>Forza Z [Kgf]</source>
        <translation>Strength Z [Kgf]</translation>
    </message>
    <message>
        <source>Spinta Z [Kgf]</source>
        <translation>Wind boost Z [Kgf]</translation>
    </message>
    <message>
        <source>ISK Spinta spec. [gf/W]</source>
        <translation>ISK Spec.boost [gf/W]</translation>
    </message>
    <message>
        <source>Forza XY [Kgf]</source>
        <translation>Strength XY [Kgf]</translation>
    </message>
    <message>
        <source>Angolo </source>
        <translation>Angolo </translation>
    </message>
    <message>
        <source>Potenza spec.[W/Kgf]</source>
        <translation>Spec. power [W/Kgf]</translation>
    </message>
    <message>
        <source>Tensione [Volt]</source>
        <translation>Voltage [Volt]</translation>
    </message>
    <message>
        <source>Potenza [Watt]</source>
        <translation>Power [Watt]</translation>
    </message>
    <message>
        <source>Potenza [W] Blu    Potenza specifica [W/kg]  Rosso</source>
        <translation>Power [W] Blue    Specific power [W/kg]  Red</translation>
    </message>
    <message>
        <source>Spinta [gr]  blu   Spinta specifica [gr/100W] rosso</source>
        <translation>Thrust [gr]  blue   Specific thrust [gr/100W] red</translation>
    </message>
    <message>
        <source>Openport</source>
        <translation>Openport</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Dati potenza</source>
        <translation>Power data</translation>
    </message>
    <message>
        <source>Dati energia</source>
        <translation>Energy data</translation>
    </message>
    <message>
        <source>Adatta schermo</source>
        <translation>Fit screen</translation>
    </message>
    <message>
        <source>Cambia immagine</source>
        <translation>Change picture</translation>
    </message>
    <message>
        <source>Cambia logo</source>
        <translation>Change logo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>Pause/Play</translation>
    </message>
    <message>
        <source>Imposta peso</source>
        <translation>Set weight</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Data ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Forza Z</source>
        <translation>Load Z</translation>
    </message>
    <message>
        <source>Forza X</source>
        <translation>Load X</translation>
    </message>
    <message>
        <source>Forza Y</source>
        <translation>Load Y</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Pot.spec.</source>
        <translation>Spec.power</translation>
    </message>
    <message>
        <source>Isk</source>
        <translation>Isk</translation>
    </message>
    <message>
        <source>Perd.</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>n0</source>
        <translation>n0</translation>
    </message>
    <message>
        <source>#EE</source>
        <translation>#EE</translation>
    </message>
    <message>
        <source>n.</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>1S  3.7V</source>
        <translation>1S  3.7V</translation>
    </message>
    <message>
        <source>2S  7.4V</source>
        <translation>2S  7.4V</translation>
    </message>
    <message>
        <source>3S  11.1V</source>
        <translation>3S  11.1V</translation>
    </message>
    <message>
        <source>4S  14.8V</source>
        <translation>4S  14.8V</translation>
    </message>
    <message>
        <source>5S  18.5V</source>
        <translation>5S  18.5V</translation>
    </message>
    <message>
        <source>6S  22.2V</source>
        <translation>6S  22.2V</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>MenuItem27</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>LinkData</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dal registro calibrazioni.csv</source>
        <translation>From the record calibrazioni.csv</translation>
    </message>
    <message>
        <source>Ultima calibrazione: -</source>
        <translation>Last calibration: -</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save image</translation>
    </message>
</context>
</TS>
